// Tests of which texts a row of the block writer takes, and that the block's own texts are such.
#include "report/StatsBlockWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "scan/WeaponTable.h"
#include "text/NumberText.h"

namespace zrk {
namespace {

// Checks the two predicates that decide whether a text may be given to a block row, as a label or
// as a number text. A text passes if putting it in cannot complete or begin a placeholder that a
// later fill would find. The tests first try single texts at the edge of that rule, then show that
// the names of the weapon table and the padded counters keep to it.
struct FillCase {
    const char* sentence;
    std::string_view text;
    bool inertLabel;
    bool inertNumberText;
};

// The two answers differ for "1" alone. The "%1" step of a row is over before its number texts go
// in, so a number text that completes a "%1" has no effect, while a label beginning with 1 could
// still be caught by that step.
TEST(StatsBlockWriter, TellsTextsThatCanFormAPlaceholderFromTextsThatCannot) {
    const FillCase cases[] = {
        {"a name or a padded number forms nothing", " 12", true, true},
        {"an empty text joins a % before it with a digit behind it", "", false, false},
        {"a % in the text can begin a placeholder", "a%b", false, false},
        {"a text ending in % completes one with a digit behind it", "x%", false, false},
        {"a leading 2 completes a %2 in front of it", "2x", false, false},
        {"a leading 4 completes a %4 in front of it", "4", false, false},
        {"a leading 1 completes a %1, which only a label's own row fills", "1", false, true},
        {"a leading 5 completes no placeholder", "5", true, true},
        {"a leading minus sign completes no placeholder", "-3", true, true},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(IsInertLabel(c.text), c.inertLabel);
        EXPECT_EQ(IsInertNumberText(c.text), c.inertNumberText);
    }
}

// Runs over the real table, so a new weapon name that is empty, holds a "%" or begins with 1 to 4
// fails here.
TEST(StatsBlockWriter, TakesEveryNameOfTheWeaponTableAsALabel) {
    for (const WeaponEntry& entry : WeaponTable()) {
        EXPECT_TRUE(IsInertLabel(entry.name)) << entry.name;
    }
}

TEST(StatsBlockWriter, TakesEveryPaddedCounterAsANumberText) {
    // Both ends of the 32-bit range are included. Padding puts a blank before a number that is not
    // negative and a negative one begins with its minus sign, so no digit can come directly behind
    // a "%".
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{12}, std::int64_t{32767}, std::int64_t{40000},
          std::int64_t{std::numeric_limits<std::int32_t>::max()},
          std::int64_t{std::numeric_limits<std::int32_t>::min()}}) {
        EXPECT_TRUE(IsInertNumberText(PaddedIntText(value))) << value;
    }
}

}  // namespace
}  // namespace zrk
