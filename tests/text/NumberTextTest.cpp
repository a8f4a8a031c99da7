// Tests of the number texts: the value of a text and the decimal texts of integers.
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zrk {
namespace {

// Pins down how a text is read as a double and how 64-bit integers are written as plain, padded
// and comma-grouped decimals. Each test walks through its inputs under SCOPED_TRACE, so a failure
// names its case and the later ones still run. Doubles are compared exactly, without a tolerance,
// so a result one rounding step off fails. Negative zero has a test of its own because equality
// cannot see its sign.
struct ValueCase {
    const char* name;
    // A std::string rather than a literal, so that rows can build runs of hundreds of zeros.
    std::string text;
    double expected;
};

TEST(ValueOfText, ReadsTheDecimalNumberAtTheStartOfTheText) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Doubles end near 1.8e308, so a 1 with 400 zeros overflows to infinity. At the small end
    // 1e-310 is still held as a subnormal, while a 1 in the 401st decimal place lies below the
    // smallest one, about 4.9e-324. Above 2^53, 9007199254740992, odd integers have no double of
    // their own, so 9999999999999999 becomes 1e16. "0x1F" gives 0 because reading ends at the x.
    const ValueCase cases[] = {
        {"a plain number is read", "12", 12},
        {"a space in front and one behind are left out", " 12 ", 12},
        {"a space between digits is left out", "1 2", 12},
        {"tabs and line feeds are left out anywhere", "\t1\n2\t", 12},
        {"a carriage return ends the number", "1\r2", 1},
        {"letters behind the number end it", "12abc", 12},
        {"a comma is no decimal separator", "3,5", 3},
        {"a point is the decimal separator", "3.5", 3.5},
        {"a minus sign makes the number negative", "-3", -3},
        {"a plus sign is allowed", "+7", 7},
        {"a blank between sign and digits is left out", "- 3", -3},
        {"a blank before the sign is left out", " -3", -3},
        {"a text without a number at its start gives 0", "abc", 0},
        {"the empty text gives 0", "", 0},
        {"a sign alone gives 0", "-", 0},
        {"a point alone gives 0", ".", 0},
        {"two signs give 0", "+-3", 0},
        {"a number may start with the point", ".5", 0.5},
        {"a number may end with the point", "5.", 5},
        {"a negative number may start with the point", "-.25", -0.25},
        {"a second point ends the number", "1.2.3", 1.2},
        {"an exponent is not read", "1e5", 1},
        {"a hexadecimal prefix is not read", "0x1F", 0},
        {"leading zeros are read", "007", 7},
        {"fifteen digits are read exactly", "123456789012345", 123456789012345.0},
        {"sixteen digits round to the nearest double", "9999999999999999", 1e16},
        {"a long number rounds to the nearest double", "123456789012345678901234567890",
         123456789012345678901234567890.0},
        {"a decimal fraction converts to its nearest double", "0.1", 0.1},
        {"a fraction with many digits converts exactly", "2.718281828459045235360287",
         2.718281828459045235360287},
        {"a number too large for a double gives infinity", "1" + std::string(400, '0'), infinity},
        {"a negative number too large gives minus infinity", "-1" + std::string(400, '0'),
         -infinity},
        {"a number too small for a double gives 0", "0." + std::string(400, '0') + "1", 0},
        {"a very small number keeps its value", "0." + std::string(309, '0') + "1", 1e-310},
        {"a kill-log id with its record behind it", "12/3/12/4", 12},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueOfText(c.text), c.expected);
    }
}

TEST(ValueOfText, GivesPlainZeroForANegativeZero) {
    for (const char* text : {"-0", "-0.0", "- 0", "-"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ValueOfText(text), 0);
        // -0.0 == 0 holds, so the comparison above would pass for a negative zero too; the sign
        // bit tells them apart.
        EXPECT_FALSE(std::signbit(ValueOfText(text)));
    }
}

struct IntTextCase {
    const char* name;
    std::int64_t value;
    const char* plain;
    // The blank stands where a minus would, so 12 gives " 12" while -3 stays "-3".
    const char* padded;
};

TEST(IntText, WritesTheDigitsWithAMinusOrABlankInFront) {
    // 65536 would come out as 0 if the value passed through 16 bits. The smallest 64-bit number
    // has no positive counterpart in its type, so writing it by negating first would overflow.
    const IntTextCase cases[] = {
        {"zero", 0, "0", " 0"},
        {"a positive number", 12, "12", " 12"},
        {"a negative number", -3, "-3", "-3"},
        {"the largest 16-bit count", 32767, "32767", " 32767"},
        {"the smallest 16-bit count", -32768, "-32768", "-32768"},
        {"a count beyond 16 bits", 65536, "65536", " 65536"},
        {"the largest 64-bit number", std::numeric_limits<std::int64_t>::max(),
         "9223372036854775807", " 9223372036854775807"},
        {"the smallest 64-bit number", std::numeric_limits<std::int64_t>::min(),
         "-9223372036854775808", "-9223372036854775808"},
    };
    for (const IntTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntText(c.value), c.plain);
        EXPECT_EQ(PaddedIntText(c.value), c.padded);
    }
}

TEST(GroupedIntText, PutsACommaBetweenGroupsOfThreeDigits) {
    // Groups are counted from the right and the sign is no digit: -32768 splits into 32 and 768.
    // The 19 digits of the smallest 64-bit number give a first group of one digit and six full
    // groups.
    const struct {
        const char* name;
        std::int64_t value;
        const char* grouped;
    } cases[] = {
        {"a number of three digits has no comma", 999, "999"},
        {"four digits take one comma", 1000, "1,000"},
        {"the 16-bit limit", 32767, "32,767"},
        {"the 32-bit limit", 2147483647, "2,147,483,647"},
        {"a minus sign stays in front of the first group", -32768, "-32,768"},
        {"the smallest 64-bit number", std::numeric_limits<std::int64_t>::min(),
         "-9,223,372,036,854,775,808"},
        {"zero", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroupedIntText(c.value), c.grouped);
    }
}

}  // namespace
}  // namespace zrk
