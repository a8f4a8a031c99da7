// Closing the real modal message boxes that a test makes the window show.
#include "tests/app/MessageBoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <ostream>

namespace zrk::testing {

// A 5 ms timer looks for an active modal message box, notes what it shows in two lists that stay
// in step, and closes it.
MessageBoxCloser::MessageBoxCloser() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { closeShownBox(); });
    m_timer.start();
}

void MessageBoxCloser::closeShownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The cast also gives null for a modal widget of another kind, which is left open.
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    m_seen.push_back({box->text(), box->windowTitle(), box->icon()});
    m_buttons.push_back(box->standardButtons());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        // Without an OK button the box is rejected, so its modal loop still ends.
        box->reject();
    }
}

void PrintTo(const SeenMessage& message, std::ostream* out) {
    *out << "{\"" << message.text.toStdString() << "\", \"" << message.title.toStdString()
         << "\", icon " << static_cast<int>(message.icon) << "}";
}

}  // namespace zrk::testing
