// Closing the real modal message boxes that a test makes the window show.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <iosfwd>
#include <vector>

namespace zrk::testing {

/// A message box as the user saw it.
struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    bool operator==(const SeenMessage&) const = default;
};

/// While it exists, each modal message box is closed with its OK button as soon as it is on
/// the screen, after its text, title and icon have been noted. It looks from a timer, which
/// runs inside the box's own modal event loop, so the code that shows the box runs unchanged.
class MessageBoxCloser {
public:
    MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    /// The boxes closed so far, in order.
    const std::vector<SeenMessage>& seen() const { return m_seen; }
    /// The buttons of each box closed so far, by their standard meaning.
    const std::vector<QMessageBox::StandardButtons>& buttons() const { return m_buttons; }

private:
    void closeShownBox();

    QTimer m_timer;
    std::vector<SeenMessage> m_seen;
    std::vector<QMessageBox::StandardButtons> m_buttons;
};

/// Prints a seen message readably in test failures.
void PrintTo(const SeenMessage& message, std::ostream* out);

}  // namespace zrk::testing
