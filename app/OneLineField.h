// A one-line text field without a length limit of its own.
#pragma once

#include <QLineEdit>

namespace zrk {

/// A QLineEdit that takes texts of any length: the toolkit's default limit of 32,767
/// characters would cut a long alias or path restored from the settings file.
class OneLineField : public QLineEdit {
public:
    explicit OneLineField(QWidget* parent = nullptr);
};

}  // namespace zrk
