// The modal message boxes of the commands.
#include "app/MessageBox.h"

#include <QMessageBox>

namespace zrk {

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, parent);
    // The texts name files and echo what the user typed: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zrk
