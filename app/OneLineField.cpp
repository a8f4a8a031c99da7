// A one-line text field without a length limit of its own.
#include "app/OneLineField.h"

#include <limits>

namespace zrk {

OneLineField::OneLineField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace zrk
