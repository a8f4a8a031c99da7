// The About window frmClient_About: the About text and the button that leaves it.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace zrk {

/// A small fixed window, not modal, that the main window creates on the first About. Exit
/// About hides it and brings the main window back to the front; the close control destroys
/// it (the main window then creates a new one on the next About). It has no parent: it is a
/// window of its own that keeps the program running while it is on the screen, also once the
/// main window has been closed, and never while it is hidden.
class frmClient_About : public QWidget {
public:
    /// A hidden About window that leads back to `mainWindow`.
    explicit frmClient_About(QWidget* mainWindow);

    /// Exit About: hides this window and brings the main window to the front with the focus.
    /// Once the main window has been closed there is nothing to go back to, and this window
    /// closes as its close control would close it.
    void cmdexitabout_Click();

private:
    QPointer<QWidget> m_mainWindow;
    QLabel* lblAbout;
    QPushButton* cmdexitabout;
};

}  // namespace zrk
