// The About window and the program's end: one About window at a time, Exit About and back,
// the close control, and the program ending once none of its windows is on the screen.
#include "app/frmClient_About.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/frmClient.h"
#include "tests/app/MessageBoxCloser.h"
#include "tests/app/WindowFixture.h"

namespace zrk::testing {
namespace {

/// The About windows that exist, shown or hidden.
std::vector<QWidget*> AboutWindows() {
    // Top-level widgets include hidden ones, so a closed window still counts here until its
    // deferred deletion has run.
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frmClient_About")) {
            found.push_back(widget);
        }
    }
    return found;
}

// Each helper looks the About window up afresh instead of keeping it, so a test can compare
// addresses to tell a reused window from a new one.
class AboutWindowTest : public WindowTest {
protected:
    /// Chooses About in the menu, as the user does.
    void chooseAbout() { window().findChild<QAction*>(QStringLiteral("Menu_About"))->trigger(); }

    /// The one About window; fails when there is not exactly one.
    QWidget& about() {
        const std::vector<QWidget*> windows = AboutWindows();
        // A function that returns a reference cannot use ASSERT, so the count is recorded as a
        // failure and the throw ends the test body.
        if (windows.size() != 1) {
            ADD_FAILURE() << windows.size() << " About windows";
            throw std::runtime_error("About windows");
        }
        return *windows.front();
    }

    void clickExitAbout() {
        QTest::mouseClick(about().findChild<QPushButton*>(QStringLiteral("cmdexitabout")),
                          Qt::LeftButton);
    }

    /// Closes `widget` with its close control, as the window system asks it to.
    static void closeWithCloseControl(QWidget& widget) {
        widget.close();
        // The test body runs outside any event loop, where a deferred deletion would stay queued.
        // Sending those events here destroys a window that close() marked for deletion before the
        // next check looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(AboutWindowTest, ThereIsNoAboutWindowUntilTheFirstAbout) {
    shownWindow();

    // This also rules out an About window created hidden together with the main window.
    EXPECT_TRUE(AboutWindows().empty());
}

TEST_F(AboutWindowTest, AboutShowsAFixedWindowWithItsButtonInFocus) {
    shownWindow();

    chooseAbout();
    QWidget& shown = about();
    // Keyboard focus settles only in an active window, so the focus check at the end of this test
    // needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));

    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(shown.isModal());
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("About ZRK Zazi Ravoravade Virore"));
    // The expected size is given at 96 DPI and scaled to the screen: at 120 DPI, 312 by 68 becomes
    // 390 by 85.
    EXPECT_EQ(shown.size(), QSize(qRound(312 * shown.logicalDpiX() / 96.0),
                                  qRound(68 * shown.logicalDpiY() / 96.0)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
    EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(shown.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const auto* label = shown.findChild<QLabel*>(QStringLiteral("lblAbout"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->geometry(), QRect(8, 8, 193, 49));
    const auto* button = shown.findChild<QPushButton*>(QStringLiteral("cmdexitabout"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Exit About"));
    EXPECT_EQ(button->geometry(), QRect(216, 8, 81, 33));
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    EXPECT_EQ(FocusName(), QStringLiteral("cmdexitabout"));
}

TEST_F(AboutWindowTest, AboutTwiceLeavesOneAboutWindowInFront) {
    shownWindow();
    chooseAbout();
    QWidget* first = &about();
    // The main window goes in front first; otherwise the About window would still be active from
    // the first call and the last check would prove nothing.
    ShowActive(window());

    chooseAbout();

    // about() fails when a second window exists, so this line checks both the count and the
    // identity.
    EXPECT_EQ(&about(), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
}

TEST_F(AboutWindowTest, ExitAboutHidesItAndBringsBackTheMainWindowAndAboutShowsTheSameOne) {
    shownWindow();
    chooseAbout();
    QWidget* first = &about();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    clickExitAbout();

    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    chooseAbout();
    // The raw pointer stays usable because Exit About only hides the window while the main window
    // is open; the same address shows that it was reused.
    EXPECT_EQ(&about(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(AboutWindowTest, TheCloseControlDestroysItAndTheNextAboutCreatesANewOne) {
    shownWindow();
    chooseAbout();
    // A QPointer turns null when its widget is destroyed. A raw pointer would dangle, and a new
    // window could even get the old address.
    QPointer<QWidget> first = &about();

    closeWithCloseControl(*first);

    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(AboutWindows().empty());
    chooseAbout();
    EXPECT_TRUE(about().isVisible());
}

TEST_F(AboutWindowTest, TheMainWindowsButtonsWorkWhileAboutIsShown) {
    shownWindow();
    chooseAbout();
    ASSERT_TRUE(about().isVisible());
    // The closer has to exist before the click, because the click does not return until the modal
    // message box is closed.
    const MessageBoxCloser closer;

    QTest::mouseClick(window().findChild<QPushButton*>(QStringLiteral("cmdsearch")),
                      Qt::LeftButton);

    // No log was written, so the search ends in one error message; that it ran at all shows that
    // the About window does not block the main one.
    EXPECT_EQ(closer.seen().size(), 1U);
    EXPECT_EQ(closer.seen().front().title, QStringLiteral("Error: 53"));
    EXPECT_TRUE(about().isVisible());
}

// The program's end, as QApplication::exec in zrk-client sees it: the loop runs until the
// windows are gone or a limit passes.
class ProgramEndTest : public AboutWindowTest {
protected:
    /// Runs the application's event loop after `steps` have been queued; whether it ended by
    /// itself before the limit.
    static bool programEnds(const std::function<void()>& steps) {
        // The flag, not the exit code, tells the two endings apart: only the timer's handler sets
        // it, just before it forces the loop to end.
        bool limitReached = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &limit, [&limitReached] {
            limitReached = true;
            QCoreApplication::exit(1);
        });
        // The steps are queued so that they run inside exec(), where closing the last window can
        // end the loop. A call that returns false takes the full 3000 ms.
        QTimer::singleShot(0, steps);
        limit.start(3000);
        QApplication::exec();
        return !limitReached;
    }
};

TEST_F(ProgramEndTest, ClosingTheMainWindowEndsTheProgramAndTakesItsConnectionAlong) {
    QPointer<frmClient> main = &shownWindow();

    EXPECT_TRUE(programEnds([&] { main->close(); }));
    // The loop may end with deletions still queued, so they are delivered here before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull()) << "the window and its TCP client outlived the close";
}

TEST_F(ProgramEndTest, AHiddenAboutWindowDoesNotKeepTheProgramRunning) {
    shownWindow();
    chooseAbout();
    clickExitAbout();
    // about() still finds the window, so the case tested is a hidden window and not a destroyed
    // one.
    ASSERT_FALSE(about().isVisible());

    EXPECT_TRUE(programEnds([this] { window().close(); }));
}

TEST_F(ProgramEndTest, AnAboutWindowOnTheScreenKeepsTheProgramRunningUntilItIsClosed) {
    shownWindow();
    chooseAbout();
    QPointer<QWidget> shownAbout = &about();

    EXPECT_FALSE(programEnds([this] { window().close(); }));
    EXPECT_TRUE(shownAbout->isVisible());

    // A second loop starts with only the About window left on the screen, so closing it must end
    // that loop.
    EXPECT_TRUE(programEnds([&] { shownAbout->close(); }));
}

TEST_F(ProgramEndTest, ExitAboutOnceTheMainWindowIsClosedClosesTheAboutWindow) {
    shownWindow();
    chooseAbout();
    QPointer<QWidget> shownAbout = &about();
    EXPECT_FALSE(programEnds([this] { window().close(); }));

    EXPECT_TRUE(programEnds([this] { clickExitAbout(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exit About hides the window while the main window is open; the null pointer shows that here
    // it was destroyed instead.
    EXPECT_TRUE(shownAbout.isNull());
}

}  // namespace
}  // namespace zrk::testing
