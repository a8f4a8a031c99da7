// The main window as it opens: its contents with and without a settings file, its layout in
// twips, its fonts, its border, its buttons and its focus order.
#include "app/frmClient.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/PageField.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

// Checks the main window against fixed texts, positions and flags. A call of window() alone gives
// the window unshown, while shownWindow() puts it on the screen, which the tests of focus and
// typing need. Controls are found by object name, and field texts are read from the Qt control,
// through the window's own text(), or both. A test that wants a settings file writes it to the
// fixture's folder before its first call of window(), because the fields are already filled when
// that call returns.
const std::string kInitialPage =
    "Input your HTML code here, when you want to include your stats, type <stats>\r\n";

using MainWindowStartTest = WindowTest;

TEST_F(MainWindowStartTest, AFirstStartShowsTheInitialContentsAndCreatesNoSettingsFile) {
    frmClient& shown = shownWindow();

    EXPECT_EQ(shown.windowTitle(), QStringLiteral("ZRK Zazi Ravoravade Virore"));
    EXPECT_EQ(control<QLineEdit>("txtfile").text(), QStringLiteral("Location of TeskLogFile.txt"));
    EXPECT_EQ(control<QLineEdit>("txthtml1").text(), QStringLiteral("Location of HTMLInfo.html"));
    EXPECT_EQ(control<QLineEdit>("txtalias").text(), QStringLiteral("Game Alias"));
    EXPECT_EQ(control<QLineEdit>("txtip").text(), QStringLiteral("IP Address"));
    EXPECT_EQ(control<QLineEdit>("txtpwd").text(), QStringLiteral("Password"));
    EXPECT_EQ(control<PageField>("txthtmlinfo").page(), kInitialPage);
    EXPECT_EQ(shown.text(TextField::txthtmlinfo), kInitialPage);
    // The prompts are real field contents and not Qt placeholders, so text() returns them like
    // anything the user types.
    for (const char* name : {"txtfile", "txthtml1", "txtalias", "txtip", "txtpwd"}) {
        EXPECT_TRUE(control<QLineEdit>(name).placeholderText().isEmpty()) << name;
    }
    for (const char* name : {"lblKills", "lblDeaths", "lblSuicides"}) {
        EXPECT_TRUE(control<QLabel>(name).text().isEmpty()) << name;
    }
    EXPECT_EQ(control<QLabel>("lblK").text(), QStringLiteral("Kills:"));
    EXPECT_EQ(control<QLabel>("lblD").text(), QStringLiteral("Deaths:"));
    EXPECT_EQ(control<QLabel>("lblS").text(), QStringLiteral("Suicides:"));
    for (const char* name : {"cmdsearch", "cmdconnect", "cmdsend"}) {
        EXPECT_TRUE(control<QPushButton>(name).isEnabled()) << name;
    }
    EXPECT_EQ(control<QPushButton>("cmdsearch").text(), QStringLiteral("Search File"));
    EXPECT_EQ(control<QPushButton>("cmdconnect").text(), QStringLiteral("Connect"));
    EXPECT_EQ(control<QPushButton>("cmdsend").text(), QStringLiteral("Send Data"));
    EXPECT_EQ(shown.sSummaryRow(), "");
    EXPECT_EQ(FocusName(), QStringLiteral("txtfile"));
    // Checked last, so that it covers showing the window as well as building it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FileInfo.zrk"));
}

TEST_F(MainWindowStartTest, AStartWithASettingsFileRestoresTheFourFieldsBeforeTheWindowShows) {
    // 40000 characters is more than the 32767 that a QLineEdit holds by default, so a field left
    // at that limit would cut the alias.
    const std::string longAlias(40000, 'k');
    // One record of four quoted values, in the order txtfile, txthtml1, txtalias, txthtmlinfo. The
    // comma in the path, and the commas and line breaks in the page, stand inside quotes and must
    // not end a value. The final CR LF comes after the closing quote, so it ends the record and is
    // not part of the page.
    folder.write("FileInfo.zrk", "\"C:\\games\\a,b\\log.txt\",\"row.html\",\"" + longAlias +
                                     "\",\"<p>one, two</p>\r\n<stats>\nthree\r\n\"\r\n");

    frmClient& restored = window();

    EXPECT_FALSE(restored.isVisible());
    EXPECT_EQ(restored.text(TextField::txtfile), "C:\\games\\a,b\\log.txt");
    EXPECT_EQ(restored.text(TextField::txthtml1), "row.html");
    EXPECT_EQ(restored.text(TextField::txtalias), longAlias);
    EXPECT_EQ(restored.text(TextField::txthtmlinfo), "<p>one, two</p>\r\n<stats>\nthree\r\n");
    // The record has no value for the address or the password, so both keep the texts of a first
    // start.
    EXPECT_EQ(restored.text(TextField::txtip), "IP Address");
    EXPECT_EQ(restored.text(TextField::txtpwd), "Password");
}

TEST_F(MainWindowStartTest, AShortSettingsFileLeavesEveryFieldAsItStarts) {
    // Two values instead of four: the two that are there must not be applied either, and the file
    // has to stay as it was.
    folder.write("FileInfo.zrk", "\"log.txt\",\"row.html\"\r\n");

    EXPECT_EQ(window().text(TextField::txtfile), "Location of TeskLogFile.txt");
    EXPECT_EQ(window().text(TextField::txthtml1), "Location of HTMLInfo.html");
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"log.txt\",\"row.html\"\r\n");
}

TEST_F(MainWindowStartTest, ThePasswordShowsOnlyMaskCharacters) {
    shownWindow();
    auto& txtpwd = control<QLineEdit>("txtpwd");
    txtpwd.setFocus();
    // Typing replaces the selection. Without it the six letters would be added to the starting
    // text "Password", and the exact comparisons below would fail.
    txtpwd.selectAll();

    QTest::keyClicks(&txtpwd, "s3cret");

    EXPECT_EQ(txtpwd.echoMode(), QLineEdit::Password);
    EXPECT_EQ(window().text(TextField::txtpwd), "s3cret");
    // One mask character for each typed one. The mask character itself depends on the style, so
    // the test checks the count and the absence of a typed letter instead of naming it.
    EXPECT_EQ(txtpwd.displayText().size(), 6);
    EXPECT_FALSE(txtpwd.displayText().contains(QStringLiteral("s")));
}

TEST_F(MainWindowStartTest, OneLineFieldsHaveNoLengthLimit) {
    // About three times the 32767 characters at which a QLineEdit stops by default, so each field
    // has to have its limit raised.
    const std::string path(100000, 'p');
    for (const TextField field : {TextField::txtfile, TextField::txthtml1, TextField::txtalias,
                                  TextField::txtip, TextField::txtpwd}) {
        window().setText(field, path);
        EXPECT_EQ(window().text(field).size(), path.size());
    }
}

TEST_F(MainWindowStartTest, TextsReadBackByteForByte) {
    // Holds what a text control easily changes: a letter beyond ASCII, quotes, a tab, a no-break
    // space, which QPlainTextEdit turns into a plain space in toPlainText(), a blank before the
    // line end, and CR LF. The one-line fields have to keep the line break too.
    const std::string text = "K\u00E9strel, \"quoted\"\t\u00A0end \r\n";
    for (const TextField field : {TextField::txtfile, TextField::txthtml1, TextField::txtalias,
                                  TextField::txthtmlinfo, TextField::txtip, TextField::txtpwd}) {
        window().setText(field, text);
        EXPECT_EQ(window().text(field), text);
    }
}

TEST_F(MainWindowStartTest, TabWalksTheFocusOrderAndComesBackToTheLogField) {
    shownWindow();
    ASSERT_EQ(FocusName(), QStringLiteral("txtfile"));
    // Starts with the control after txtfile and ends with txtfile, so nine presses close the
    // circle.
    const char* const order[] = {"cmdsearch",   "txtalias", "cmdconnect", "txtip",  "cmdsend",
                                 "txthtmlinfo", "txthtml1", "txtpwd",     "txtfile"};

    for (const char* next : order) {
        // Each press goes to the control that has the focus at that moment, so one wrong step also
        // shifts the comparisons after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QString::fromLatin1(next));
    }
    // The seventh press is sent to the page field, which must pass the focus on without taking the
    // tab as text.
    EXPECT_EQ(window().text(TextField::txthtmlinfo), kInitialPage) << "Tab typed into the page";
}

// One row of the geometry test. The name finds the control and also becomes the test's name, so it
// may hold only letters, digits and underscores.
struct Placement {
    const char* name;
    QRect pixelsAt96Dpi;
};

using ::zrk::testing::PrintTo;

class MainWindowGeometryTest : public WindowTest,
                               public ::testing::WithParamInterface<Placement> {};

TEST_P(MainWindowGeometryTest, EachControlStandsAtItsTwipsInPixels) {
    // The expected rectangles are for 96 DPI, where a pixel is 1440 / 96 = 15 twips. Other screens
    // scale them, separately across and down.
    const double scaleX = window().logicalDpiX() / 96.0;
    const double scaleY = window().logicalDpiY() / 96.0;
    const QRect expected = GetParam().pixelsAt96Dpi;

    // Relative to the parent widget, so the height of the menu bar does not enter into it. The
    // window is not shown here: the layout must be in place before that.
    const QRect actual = control<QWidget>(GetParam().name).geometry();

    // Position and size are rounded each by itself, not from the far edges. At 120 DPI the scale
    // is 1.25, so txtfile at {8, 8, 209, 25} is expected at {10, 10, 261, 31}, from 261.25 and
    // 31.25.
    EXPECT_EQ(actual, QRect(qRound(expected.x() * scaleX), qRound(expected.y() * scaleY),
                            qRound(expected.width() * scaleX), qRound(expected.height() * scaleY)));
}

// The twips of each control divided by 15.
INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowGeometryTest,
    ::testing::Values(
        Placement{"txtfile", {8, 8, 209, 25}}, Placement{"cmdsearch", {224, 8, 81, 33}},
        Placement{"txthtml1", {8, 48, 209, 25}}, Placement{"txtalias", {8, 88, 209, 25}},
        Placement{"lblK", {8, 128, 41, 17}}, Placement{"lblKills", {48, 128, 249, 17}},
        Placement{"lblD", {8, 160, 65, 17}}, Placement{"lblDeaths", {72, 160, 225, 17}},
        Placement{"lblS", {8, 192, 73, 17}}, Placement{"lblSuicides", {88, 192, 209, 17}},
        Placement{"txtip", {8, 224, 209, 25}}, Placement{"cmdconnect", {224, 224, 81, 33}},
        Placement{"txtpwd", {8, 264, 209, 25}}, Placement{"cmdsend", {224, 264, 81, 33}},
        Placement{"txthtmlinfo", {8, 312, 297, 91}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowStartTest, TheClientAreaIs312By413PixelsBelowTheMenuBarAndCannotBeResized) {
    frmClient& shown = shownWindow();
    // At 96 DPI this leaves a margin around the lowest control, txthtmlinfo, which ends at 8 + 297
    // = 305 across and 312 + 91 = 403 down.
    const QSize client(qRound(312 * shown.logicalDpiX() / 96.0),
                       qRound(413 * shown.logicalDpiY() / 96.0));

    const QWidget* area = shown.centralWidget();

    EXPECT_EQ(area->size(), client);
    // A native menu bar lies outside the window and takes no room in it, so the client area then
    // starts at the top.
    EXPECT_EQ(area->y(), shown.menuBar()->isNativeMenuBar() ? 0 : shown.menuBar()->height());
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
    EXPECT_EQ(shown.size(), shown.minimumSize());
    // Qt holds resize() within the minimum and maximum size, and as these are equal the call must
    // change nothing.
    shown.resize(shown.width() + 100, shown.height() + 100);
    EXPECT_EQ(area->size(), client);
}

TEST_F(MainWindowStartTest, TheBorderHasASystemMenuAndCloseControlButNoMinimiseOrMaximise) {
    // Each hint is tested alone, since the flags also carry the window type and may carry other
    // bits.
    const Qt::WindowFlags flags = window().windowFlags();

    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowStartTest, LabelsShowInTheWindowFontAndFieldsAndButtonsInTheSmallFont) {
    for (const char* name : {"lblK", "lblKills", "lblD", "lblDeaths", "lblS", "lblSuicides"}) {
        const QFont font = control<QWidget>(name).font();
        // This is the family asked for, not the one the system finds for it, so the check also
        // holds where the font is not installed. On an empty list value(0) gives an empty string,
        // which fails the comparison without a crash.
        EXPECT_EQ(font.families().value(0), QStringLiteral("MS Sans Serif")) << name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0) << name;
        EXPECT_TRUE(font.bold()) << name;
    }
    for (const char* name : {"txtfile", "cmdsearch", "txthtml1", "txtalias", "txtip", "cmdconnect",
                             "txtpwd", "cmdsend", "txthtmlinfo"}) {
        const QFont font = control<QWidget>(name).font();
        EXPECT_EQ(font.families().value(0), QStringLiteral("MS Sans Serif")) << name;
        // A size set in pixels would give -1 here, so the font has to be set in points.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25) << name;
        EXPECT_FALSE(font.bold()) << name;
    }
}

// An ampersand in a Qt caption marks the next letter as its access key, so captions without one
// have no such key. The children are searched by type, which brings a button or label added later
// under the same rule.
TEST_F(MainWindowStartTest, NoButtonAnswersEnterOrEscapeAndNoCaptionHasAnAccessLetter) {
    for (const QPushButton* button : window().findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->text().contains(QLatin1Char('&')));
    }
    for (const QLabel* label : window().findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QLatin1Char('&')));
    }
    for (const QAction* action : window().menuBar()->actions()) {
        EXPECT_FALSE(action->text().contains(QLatin1Char('&')));
    }
}

TEST_F(MainWindowStartTest, TheMenuHoldsAboutAndExitWithoutShortcuts) {
    const auto& menu = control<QMenu>("Menu_Menu");
    // Stops the test on a wrong count, because the lines below index both actions.
    ASSERT_EQ(menu.actions().size(), 2);

    EXPECT_EQ(menu.title(), QStringLiteral("Menu"));
    EXPECT_EQ(menu.actions()[0]->objectName(), QStringLiteral("Menu_About"));
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("About"));
    EXPECT_EQ(menu.actions()[1]->objectName(), QStringLiteral("Menu_Exit"));
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Exit"));
    for (const QAction* action : menu.actions()) {
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->text().contains(QLatin1Char('&')));
    }
    EXPECT_FALSE(menu.title().contains(QLatin1Char('&')));
}

TEST_F(MainWindowStartTest, ThePageWrapsAtItsWidthAndScrollsVerticallyOnly) {
    const auto& page = control<QPlainTextEdit>("txthtmlinfo");

    EXPECT_EQ(page.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(page.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Either of the other policies will do, as needed or always on, as long as the user can reach
    // the lower lines.
    EXPECT_NE(page.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(page.tabChangesFocus());
}

}  // namespace
}  // namespace zrk::testing
