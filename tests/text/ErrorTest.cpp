// Tests of the quoting of texts in error descriptions.
#include <gtest/gtest.h>

#include <string>

#include "text/Error.h"

namespace zrk {
namespace {

// Checks how texts are made fit for an error description: quoted and cut after 40 bytes, shown
// with control characters escaped, or, for a path, quoted in full. The two table tests put the
// row's sentence in a SCOPED_TRACE, so a failing row is named and the rows after it still run. The
// quoting tests expect the same escapes that the table for ShownSafely pins down.
TEST(QuotedForDescription, QuotesShortTextsWholeAndCutsLongOnesAtACharacter) {
    const std::string forty(40, 'a');
    struct Case {
        const char* sentence;
        std::string text;
        std::string quoted;
    };
    // In the two-byte row the letter takes bytes 40 and 41, so a cut at 40 would leave half of it;
    // 39 bytes stay.
    const Case rows[] = {
        {"an empty text gives two quotes", "", "\"\""},
        {"a text of 40 bytes is quoted whole", forty, "\"" + forty + "\""},
        {"a text of 41 bytes keeps its first 40 and ends in dots", forty + "b",
         "\"" + forty + "...\""},
        {"a two-byte letter across the cut is left out whole", std::string(39, 'a') + "\xC3\xA9z",
         "\"" + std::string(39, 'a') + "...\""},
        {"an escape sequence is shown escaped", "7/\x1b[2J/7", "\"7/\\x1b[2J/7\""},
        {"the cut counts the bytes of the text, not of its escapes",
         std::string(39, 'a') + "\x1b" + "b", "\"" + std::string(39, 'a') + "\\x1b...\""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(QuotedForDescription(row.text), row.quoted);
    }
}

TEST(ShownSafely, EscapesControlCharactersAndKeepsEverythingElse) {
    struct Case {
        const char* sentence;
        std::string text;
        std::string shown;
    };
    // The NUL row passes its length, 6, because construction from the bare literal would stop at
    // the NUL. C2 9B is U+009B, inside the C1 range that ends at U+009F; C2 A0 is the first letter
    // past it.
    const Case rows[] = {
        {"plain text and letters beyond ASCII are kept", "Kestrel caf\xC3\xA9 /a,b",
         "Kestrel caf\xC3\xA9 /a,b"},
        {"an ESC byte is written as \\x1b", "\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"line ends, tabs and NUL are written as escapes", std::string("a\r\n\t\0b", 6),
         "a\\x0d\\x0a\\x09\\x00b"},
        {"DEL is written as an escape", "a\x7F", "a\\x7f"},
        {"a C1 control in UTF-8 is written as its code point",
         "a\xC2\x9B"
         "2J",
         "a\\u009b2J"},
        {"a letter of the same lead byte beyond the C1 range is kept", "\xC2\xA0", "\xC2\xA0"},
        {"a lead byte at the very end is kept", "a\xC2", "a\xC2"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(ShownSafely(row.text), row.shown);
    }
}

TEST(QuotedPathForDescription, QuotesTheWholePathWithItsControlCharactersEscaped) {
    // These 83 bytes are well past the 40 at which QuotedForDescription cuts.
    const std::string longPath = "/home/kestrel/" + std::string(60, 'x') + "/log\x1b.txt";
    EXPECT_EQ(QuotedPathForDescription(longPath),
              "\"/home/kestrel/" + std::string(60, 'x') + "/log\\x1b.txt\"");
}

}  // namespace
}  // namespace zrk
