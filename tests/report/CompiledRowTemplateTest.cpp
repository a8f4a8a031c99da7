// Tests of the compiled row template: where its placeholders are found and how it is filled.
#include "report/CompiledRowTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zrk {
namespace {

// Compiles small templates, fills them with short marker texts and compares both the row and the
// figures the compiled form reports about itself. The table covers where a placeholder is
// recognised, and a separate test covers fills that look like placeholders themselves.
struct CompileCase {
    const char* sentence;
    std::string_view sRowTemplate;
    std::string filled;  ///< with "%1" to "%4" filled by L, a, b and c
    // '\0' stands for none. A digit matters when the text before the row ends in a percent sign:
    // "%" followed by the template "2%1" reads "%2" across the join.
    char leadingNumberDigit;
    // Repeats count each time: "%1%2%1%2" has two label slots and two number slots.
    std::size_t labelSlots;
    std::size_t numberSlots;
};

TEST(CompiledRowTemplate, FindsEachPlaceholderWhereOnePassOfReplacementsFindsIt) {
    const CompileCase cases[] = {
        {"an empty template gives an empty row", "", "", '\0', 0, 0},
        {"a template without placeholders is copied", "<tr></tr>", "<tr></tr>", '\0', 0, 0},
        {"each placeholder is filled with its own text", "[%1|%2|%3|%4]", "[L|a|b|c]", '\0', 1, 3},
        {"a placeholder that repeats is filled every time", "%1%2%1%2", "LaLa", '\0', 2, 2},
        {"%% before a digit is a percent sign and a placeholder", "%%2", "%a", '\0', 0, 1},
        {"the escape %20 is the kills placeholder followed by 0", "my%20page", "mya0page", '\0', 0,
         1},
        {"a percent sign before any other character stays", "%5%0%x%", "%5%0%x%", '\0', 0, 0},
        {"a percent sign at the end stays", "x%2%", "xa%", '\0', 0, 1},
        {"a leading 2 can complete a placeholder across the join", "2%1", "2L", '2', 1, 0},
        {"a leading 4 can complete a placeholder across the join", "4", "4", '4', 0, 0},
        {"a leading 1 completes no number placeholder", "1%2", "1a", '\0', 0, 1},
        {"a leading placeholder is no leading digit", "%3x", "bx", '\0', 0, 1},
        {"a marker in the template is plain text", "<stats>%1", "<stats>L", '\0', 1, 0},
    };
    for (const CompileCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        const CompiledRowTemplate compiled(c.sRowTemplate);
        // Starting with text in place shows that appendFilled adds to the string and leaves what
        // it held.
        std::string out = "before|";
        compiled.appendFilled(out, {"L", "a", "b", "c"});
        EXPECT_EQ(out, "before|" + c.filled);
        EXPECT_EQ(compiled.text(), c.sRowTemplate);
        EXPECT_EQ(compiled.leadingNumberDigit(), c.leadingNumberDigit);
        EXPECT_EQ(compiled.labelSlots(), c.labelSlots);
        EXPECT_EQ(compiled.numberSlots(), c.numberSlots);
    }
}

// Replacing one placeholder after another would give "<%2|%2>" and then "<%1|%1>"; filling all
// slots in one pass gives "<%2|%1>".
TEST(CompiledRowTemplate, PutsFillsInAsTheyAreWithoutSearchingThem) {
    const CompiledRowTemplate compiled("<%1|%2>");
    std::string out;
    compiled.appendFilled(out, {"%2", "%1", "", ""});
    EXPECT_EQ(out, "<%2|%1>");
}

}  // namespace
}  // namespace zrk
