// Tests of the weapon table and its exact-text lookup.
#include "scan/WeaponTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/scan/ScanTestSupport.h"
#include "tests/support/RaisedError.h"

namespace zrk {
namespace {

// Checks the weapon table by its contents, by lookups in both directions and by the answers to
// codes it does not have. Position, code and code text are tied together: up to 36 the position
// equals the code, then 37 holds 98 and the last one 99. Lookups by text match exactly; a miss
// gives FindWeapon no value and WeaponDisplayName the name for unknown types. WeaponIndex takes a
// number instead and raises an error when the table lacks it.
TEST(WeaponTable, HoldsCodesZeroToThirtySixThenNinetyEightAndNinetyNine) {
    const auto& table = WeaponTable();
    for (std::size_t i = 0; i < kWeaponCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const int expectedCode = i <= 36 ? static_cast<int>(i) : (i == 37 ? 98 : 99);
        EXPECT_EQ(table[i].code, expectedCode);
        // The code text is the code in decimal, without sign, blank or leading zero.
        EXPECT_EQ(table[i].codeText, std::to_string(expectedCode));
        EXPECT_FALSE(table[i].name.empty());
    }
}

TEST(WeaponTable, FindsEveryEntryByItsCodeTextAndIndexesItsCode) {
    const auto& table = WeaponTable();
    for (std::size_t i = 0; i < kWeaponCount; ++i) {
        SCOPED_TRACE(std::string(table[i].codeText));
        // Text and number must lead to the same position: for entry 37, both "98" and 98 give 37.
        // Comparing with an optional makes a miss a plain failure, as no empty value is
        // dereferenced.
        EXPECT_EQ(FindWeapon(table[i].codeText), std::optional<std::size_t>(i));
        EXPECT_EQ(WeaponIndex(table[i].code), i);
        EXPECT_EQ(WeaponDisplayName(table[i].codeText), table[i].name);
    }
}

struct KnownType {
    const char* sentence;
    std::string_view type;
    std::string_view name;
};

TEST(WeaponTable, GivesTheNamesOfKnownCodes) {
    // The names are written out here because the round trip above takes both sides from the table
    // and would not notice a wrong name.
    const KnownType rows[] = {
        {"7 is the ELF gun", "7", "ELF Gun"},
        {"98 is the Nexus camper", "98", "Nexus Camper"},
        {"99 is the CTRL-K suicide", "99", "Suicide (CTRL-K)"},
        {"0 is the default", "0", "Default"},
        {"5 keeps the slash in its name", "5", "Grenade / Grenade Launcher"},
        {"13 keeps its small letters", "13", "Impact with vehicle"},
        {"34 is the vehicle spawn", "34", "Vehicle Spawn"},
        {"36 is the last of the run of codes", "36", "Crashing"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_TRUE(FindWeapon(row.type).has_value());
        EXPECT_EQ(WeaponDisplayName(row.type), row.name);
    }
}

struct UnknownType {
    const char* sentence;
    std::string_view type;
};

TEST(WeaponTable, FindsNoEntryForTextsThatAreNotCodeTexts) {
    using namespace std::string_view_literals;
    // Several of these texts would pass as codes if they were read as numbers, such as "07" and
    // "+7" for 7. The sv suffix keeps the NUL in the text; without it the row would look up "9",
    // which is a code.
    const UnknownType rows[] = {
        {"a leading zero is not the code text", "07"},
        {"a sign is not the code text", "+7"},
        {"a decimal point is not the code text", "7.0"},
        {"37 lies in the gap after 36", "37"},
        {"97 lies in the gap before 98", "97"},
        {"a blank before the code is kept", " 7"},
        {"a blank after the code is kept", "7 "},
        {"the empty text is no code", ""},
        {"three digits are no code", "100"},
        {"a leading zero before 99 is not the code text", "099"},
        {"a negative number is no code", "-1"},
        {"a letter is no code", "a"},
        {"a NUL behind a digit is not ignored", "9\0"sv},
        {"a full-width digit is no code", "\xEF\xBC\x97"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_FALSE(FindWeapon(row.type).has_value());
        EXPECT_EQ(WeaponDisplayName(row.type), kUnknownTypeName);
    }
}

TEST(WeaponTable, RefusesToIndexACodeOutsideTheTable) {
    // The four codes lie just outside the table's two runs: -1 before 0, 37 and 97 at the ends of
    // the gap, and 100 after 99.
    for (const int code : {-1, 37, 97, 100}) {
        SCOPED_TRACE(code);
        testing::ExpectError(
            [code] { WeaponIndex(code); }, kInvalidArgument,
            "Invalid argument: " + std::to_string(code) + " is not a code of the weapon table.");
    }
}

}  // namespace
}  // namespace zrk
