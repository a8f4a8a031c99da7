// The About window frmClient_About: the About text and the button that leaves it.
#include "app/frmClient_About.h"

#include <QLabel>
#include <QPushButton>

#include "app/Twips.h"
#include "app/WindowLook.h"

namespace zrk {

// Passes no parent to QWidget, which makes this a top-level window; the main window is only
// remembered, not owned.
frmClient_About::frmClient_About(QWidget* mainWindow) : m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("frmClient_About"));
    setWindowTitle(QStringLiteral("About ZRK Zazi Ravoravade Virore"));
    SetFixedBorder(*this);
    // Without a parent to delete it, closing is what frees this window; hiding leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ControlFont());
    // A twip is 1/1440 inch, so at 96 dpi this comes to 312 by 68 pixels.
    setFixedSize(ToPixels(4680, 1020, *this));

    lblAbout = new QLabel(this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setGeometry(ToPixels(TwipsRect{120, 120, 2895, 735}, *this));
    lblAbout->setTextFormat(Qt::PlainText);
    lblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAbout->setWordWrap(true);

    cmdexitabout = new QPushButton(QStringLiteral("Exit About"), this);
    cmdexitabout->setObjectName(QStringLiteral("cmdexitabout"));
    cmdexitabout->setGeometry(ToPixels(TwipsRect{3240, 120, 1215, 495}, *this));
    cmdexitabout->setAutoDefault(false);
    // Takes effect once the window becomes active, so the space bar then presses the button.
    cmdexitabout->setFocus();
    connect(cmdexitabout, &QPushButton::clicked, this, [this] { cmdexitabout_Click(); });
}

void frmClient_About::cmdexitabout_Click() {
    // The QPointer turns null by itself when the main window is destroyed.
    if (!m_mainWindow) {
        close();
        return;
    }
    hide();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

}  // namespace zrk
