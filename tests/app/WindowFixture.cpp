// A main window made for a test in a fresh working folder, and the controls found in it.
#include "tests/app/WindowFixture.h"

#include <QApplication>
#include <QTest>

namespace zrk::testing {

void WindowTest::TearDown() {
    delete m_window.data();
    // Windows the test left behind (an About window on the screen outlives the main window).
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frmClient_About")) {
            delete widget;
        }
    }
}

frmClient& WindowTest::window() {
    if (!m_window) {
        m_window = new frmClient;
    }
    return *m_window;
}

frmClient& WindowTest::shownWindow() {
    ShowActive(window());
    return window();
}

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window never became active";
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

}  // namespace zrk::testing
