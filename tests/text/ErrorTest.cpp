// Tests of the quoting of texts in error descriptions.
#include <gtest/gtest.h>

#include <string>

#include "text/Error.h"

namespace zrk {
namespace {

TEST(QuotedForDescription, QuotesShortTextsWholeAndCutsLongOnesAtACharacter) {
    const std::string forty(40, 'a');
    struct Case {
        const char* sentence;
        std::string text;
        std::string quoted;
    };
    const Case rows[] = {
        {"an empty text gives two quotes", "", "\"\""},
        {"a text of 40 bytes is quoted whole", forty, "\"" + forty + "\""},
        {"a text of 41 bytes keeps its first 40 and ends in dots", forty + "b",
         "\"" + forty + "...\""},
        {"a two-byte letter across the cut is left out whole", std::string(39, 'a') + "\xC3\xA9z",
         "\"" + std::string(39, 'a') + "...\""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(QuotedForDescription(row.text), row.quoted);
    }
}

}  // namespace
}  // namespace zrk
