// The page field txthtmlinfo: every text reads back byte for byte, typed and pasted line
// breaks read back as CR LF, and the other line breaks survive the user's edits around them.
#include "app/PageField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <random>
#include <string>
#include <vector>

#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

// Checks that a page given to setPage() comes back unchanged from page(), first for a table of
// texts, then after keys and pastes in a shown field, and at the end after random edits compared
// with a model. A break that came with setPage() keeps its kind, CR, LF or CR LF, while one made
// by an edit reads back as CR LF. Each break takes one cursor position, CR LF included, and the
// positions in the tests are counted that way. Further tests check that the wrap mode follows the
// longest word of the current text.
struct RoundTrip {
    const char* name;
    std::string page;
    int lineBreaks;
};

using ::zrk::testing::PrintTo;

class PageFieldRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PageFieldRoundTrip, ReadsBackByteForByteWithOneParagraphPerLineBreak) {
    PageField field;
    field.setPage(GetParam().page);

    EXPECT_EQ(field.page(), GetParam().page);
    // A text with n breaks makes n + 1 paragraphs. "a\n\rb\r\r\nc\r\n\nd" reads as LF, CR, then
    // CR, CR LF, then CR LF, LF: six breaks and seven paragraphs. The separators U+2029, U+FDD0
    // and U+FDD1 split paragraphs as well, yet must come back as themselves.
    EXPECT_EQ(field.document()->blockCount(), GetParam().lineBreaks + 1);
}

// The NUL byte is added as a single char, because a std::string made from a literal alone would
// end at it.
INSTANTIATE_TEST_SUITE_P(
    Texts, PageFieldRoundTrip,
    ::testing::Values(
        RoundTrip{"the initial page text with its CR LF",
                  "Input your HTML code here, when you want to include your stats, type "
                  "<stats>\r\n",
                  1},
        RoundTrip{"an empty text", "", 0},
        RoundTrip{"a lone CR, a lone LF and CR LF", "a\rb\nc\r\nd", 3},
        RoundTrip{"LF CR is two breaks, CR CR LF two and CR LF LF two", "a\n\rb\r\r\nc\r\n\nd", 6},
        RoundTrip{"breaks only", "\r\n\r\n\n\r", 4},
        RoundTrip{"paragraph and frame separators of the text itself", "a\u2029b\uFDD0c\uFDD1d", 3},
        RoundTrip{"a line separator, a no-break space, a tab and a NUL byte stay in their line",
                  std::string("a\u2028b\u00A0c\td") + '\0' + "e", 0},
        RoundTrip{"letters beyond ASCII and a character beyond the basic plane",
                  "K\u00E9strel \u00FC\u00DF \U0001F600\r\n", 1},
        RoundTrip{"a text that holds no line break", "<tr><td>Chaingun</td></tr>", 0}),
    RowNameOfParam{});

// A page field on the screen beside a field that can take the focus from it, with the
// keyboard focus, to be typed into.
class PageFieldTyping : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&field);
        layout->addWidget(&next);
        window.resize(300, 150);
        window.show();
        window.activateWindow();
        // Qt gives keyboard focus only in an active window. If activation fails, the fatal
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field.setFocus();
    }

    /// Puts the cursor at byte-free character position `position` of the document.
    void moveTo(int position) {
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(position);
        // textCursor() returns a copy, so the moved cursor has to be set back into the field.
        field.setTextCursor(cursor);
    }

    // Declared first and so destroyed last. The layout makes the two fields children of this
    // window, and a window destroyed before them would delete members it does not own.
    QWidget window;
    PageField field;
    QLineEdit next;
};

TEST_F(PageFieldTyping, EnterTypesCrLf) {
    field.setPage("ab\ncd");
    moveTo(1);

    QTest::keyClick(&field, Qt::Key_Return);

    EXPECT_EQ(field.page(), "a\r\nb\ncd");
}

TEST_F(PageFieldTyping, ShiftEnterTypesCrLfAsWell) {
    field.setPage("ab");
    moveTo(1);

    // By default Qt types a line separator, U+2028, for this key. That would stay inside its line
    // and not read back as CR LF.
    QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);

    EXPECT_EQ(field.page(), "a\r\nb");
}

TEST_F(PageFieldTyping, TypingInsideALineLeavesEveryBreakAsItWas) {
    field.setPage("one\rtwo\nthree\r\nfour");
    moveTo(5);  // after "one", CR, "t"

    QTest::keyClicks(&field, "xy");

    EXPECT_EQ(field.page(), "one\rtxywo\nthree\r\nfour");
}

// The three breaks are of three kinds, and the middle one goes, so a mix-up of kinds would show in
// the two that remain.
TEST_F(PageFieldTyping, BackspaceAtTheStartOfALineRemovesExactlyItsBreak) {
    field.setPage("one\rtwo\nthree\r\nfour");
    moveTo(8);  // the start of "three"

    QTest::keyClick(&field, Qt::Key_Backspace);

    EXPECT_EQ(field.page(), "one\rtwothree\r\nfour");
}

TEST_F(PageFieldTyping, DeleteAtTheEndOfALineRemovesExactlyItsBreak) {
    field.setPage("one\rtwo\nthree\r\nfour");
    moveTo(3);  // the end of "one"

    QTest::keyClick(&field, Qt::Key_Delete);

    EXPECT_EQ(field.page(), "onetwo\nthree\r\nfour");
}

TEST_F(PageFieldTyping, TypingOverASelectionAcrossBreaksRemovesTheBreaksInIt) {
    field.setPage("a\rb\nc\r\nd\re");
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(2);                           // "b"
    // Positions are a 0, CR 1, b 2, LF 3, c 4, CR LF 5, d 6, so the selection holds "b", LF, "c"
    // and CR LF. The CR on either side lies outside it and must stay.
    cursor.setPosition(6, QTextCursor::KeepAnchor);  // up to "d"
    field.setTextCursor(cursor);

    QTest::keyClick(&field, Qt::Key_X);

    EXPECT_EQ(field.page(), "a\rxd\re");
}

TEST_F(PageFieldTyping, PastedLineBreaksOfEveryKindReadBackAsCrLf) {
    field.setPage("a\nb");
    moveTo(1);
    QApplication::clipboard()->setText(QStringLiteral("1\n2\r3"));

    field.paste();

    // The LF that was in the page before the paste keeps its kind; only the two pasted breaks
    // become CR LF.
    EXPECT_EQ(field.page(), "a1\r\n2\r\n3\nb");
}

TEST_F(PageFieldTyping, APastedLongWordMakesTheFieldBreakAnywhere) {
    field.setPage("a b");
    moveTo(3);
    const std::string word(20000, 'Q');
    QApplication::clipboard()->setText(QString::fromStdString(word));

    field.paste();

    // The long word arrives by an edit and not by setPage(), so the wrap mode has to be chosen
    // again when the text changes.
    EXPECT_EQ(field.wordWrapMode(), QTextOption::WrapAnywhere);
    // A plain truth check, so that a failure does not print twenty thousand letters.
    EXPECT_TRUE(field.page() == "a b" + word);
}

struct WrapCase {
    const char* name;
    std::string page;
    QTextOption::WrapMode mode;
};

using PageFieldWrapping = ::testing::TestWithParam<WrapCase>;

// Lines break at word boundaries, unless a word is so long that breaking around it would take
// time that grows with the square of its length; the text reads back whole either way.
TEST_P(PageFieldWrapping, BreaksAtWordsUnlessAWordIsTooLong) {
    PageField field;
    field.resize(300, 100);
    field.show();
    field.setPage(GetParam().page);
    // With the field shown, running the event loop lets Qt lay out and paint the page, which puts
    // the megabyte row through real line breaking.
    QApplication::processEvents();

    EXPECT_EQ(field.wordWrapMode(), GetParam().mode);
    EXPECT_TRUE(field.page() == GetParam().page);
}

// The limit concerns the longest word, not the page. In the second row the blank after "<a" leaves
// a word of 5 + 992 + 1 = 998 bytes, and the last row has 2702 bytes but no word above 900.
// Together with the paste test, whose word has 20001 letters, the rows put the limit somewhere
// between 998 and 20001.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageFieldWrapping,
    ::testing::Values(
        WrapCase{"a page of ordinary words breaks at word boundaries",
                 "Input your HTML code here, when you want to include your stats, type <stats>\r\n",
                 QTextOption::WrapAtWordBoundaryOrAnywhere},
        WrapCase{"a word of a thousand bytes still breaks at word boundaries",
                 "<a href=" + std::string(992, 'x') + ">",
                 QTextOption::WrapAtWordBoundaryOrAnywhere},
        WrapCase{"a megabyte without a blank breaks anywhere",
                 "<img src=\"data:" + std::string(1 << 20, 'A') + "\">\r\n",
                 QTextOption::WrapAnywhere},
        WrapCase{
            "blanks of every kind end a word",
            std::string(900, 'a') + "\t" + std::string(900, 'b') + "\n" + std::string(900, 'c'),
            QTextOption::WrapAtWordBoundaryOrAnywhere}),
    RowNameOfParam{});

// The mode must not stick: a second setPage() on the same field decides it afresh from the new
// text.
TEST(PageFieldWrappingAgain, APageOfOrdinaryWordsAfterALongWordBreaksAtWordsAgain) {
    PageField field;
    field.setPage(std::string(5000, 'x'));
    field.setPage("short words");

    EXPECT_EQ(field.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(field.page(), "short words");
}

TEST_F(PageFieldTyping, UndoingTypedTextGivesTheTextBack) {
    field.setPage("a\rb\nc");
    moveTo(3);

    QTest::keyClicks(&field, "zz");
    QTest::keyClick(&field, Qt::Key_Return);
    // Qt joins letters typed in a row into one undo step, so two undos take back all three key
    // presses. The LF after the cursor has to come out of this as LF.
    field.undo();
    field.undo();

    EXPECT_EQ(field.page(), "a\rb\nc");
}

TEST_F(PageFieldTyping, TabLeavesTheFieldInsteadOfTypingATab) {
    EXPECT_TRUE(field.tabChangesFocus());
    field.setPage("ab");
    moveTo(1);

    QTest::keyClick(&field, Qt::Key_Tab);

    EXPECT_EQ(field.page(), "ab");
    EXPECT_TRUE(next.hasFocus());
}

// Edits through the document's own cursor, at random places, compared with a plain model of
// the same edits: the page as a list of units, each one character or one line break, where a
// break that an edit brings in is CR LF.
TEST(PageFieldEdits, RandomEditsKeepTheBreaksTheyDidNotTouch) {
    PageField field;
    const std::vector<std::string> pieces = {"a", "b", "\r", "\n", "\r\n", "\u00E9", "cd"};
    // The fixed seed repeats the same edits on every run. Taking remainders instead of using a
    // standard distribution keeps them the same across libraries too, since only the generator's
    // output is laid down by the standard.
    std::mt19937 random(20240611);

    std::string start;
    for (int i = 0; i < 60; ++i) {
        start += pieces[random() % pieces.size()];
    }
    field.setPage(start);

    // The model, one unit per document position.
    std::vector<std::string> units;
    // Split from the finished string and not from the pieces, since a "\r" piece followed by a
    // "\n" piece is one CR LF break. The accented letter is two bytes in UTF-8 but one document
    // position, so it makes one unit. At the last byte compare() simply sees a shorter text and
    // does not match.
    for (std::size_t i = 0; i < start.size();) {
        if (start.compare(i, 2, "\r\n") == 0) {
            units.push_back("\r\n");
            i += 2;
        } else if (start.compare(i, 2, "\u00E9") == 0) {
            units.push_back("\u00E9");
            i += 2;
        } else {
            units.emplace_back(1, start[i]);
            i += 1;
        }
    }
    const auto joined = [&units] {
        std::string page;
        for (const std::string& unit : units) {
            page += unit;
        }
        return page;
    };
    ASSERT_EQ(field.page(), joined());

    for (int step = 0; step < 300; ++step) {
        QTextCursor cursor(field.document());
        const int size = static_cast<int>(units.size());
        // Any position from 0 to size, the end included. With 60 units and from at 58, the length
        // below is 0 to 2, so the selection never runs past the end; the cap of 3 keeps edits
        // small.
        const int from = size == 0 ? 0 : static_cast<int>(random() % (size + 1));
        const int length = size - from == 0 ? 0 : static_cast<int>(random() % (size - from + 1));
        cursor.setPosition(from);
        cursor.setPosition(from + std::min(length, 3), QTextCursor::KeepAnchor);
        const int removed = cursor.selectionEnd() - cursor.selectionStart();
        // Done before the switch because each case drops the selection: both inserts replace it,
        // and the default removes it. When this brings a lone CR next to a lone LF, they stay two
        // units, just as they stay two breaks in the document, so positions still match.
        units.erase(units.begin() + from, units.begin() + from + removed);
        switch (random() % 3) {
            case 0:
                cursor.insertText(QStringLiteral("x"));
                units.insert(units.begin() + from, "x");
                break;
            case 1:
                cursor.insertBlock();
                units.insert(units.begin() + from, "\r\n");
                break;
            default:
                cursor.removeSelectedText();
                break;
        }
        // Compared after every edit, so a failure names the first step that went wrong.
        ASSERT_EQ(field.page(), joined()) << "after edit " << step;
    }
}

}  // namespace
}  // namespace zrk::testing
