// Tests of kill records: their fields in the columns and their count by category and code.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "scan/KillRecord.h"
#include "scan/ScanItem.h"
#include "scan/WeaponTable.h"
#include "tests/scan/ScanTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace zrk {
namespace {

using testing::ExpectError;
using testing::ScanItems;

// Checks what becomes of one slash-separated record, in the order local player, victim, killer,
// type. StoreRecord cuts text that is already clean into the four columns of a ScanResult, and
// StoreRecordRemovingControls must give the same from raw text. ScanItem goes the whole way for an
// item: it cleans, stores and then counts the record as kill, death or suicide under its weapon
// code. Most tests are tables of rows whose sentence names the failing case, and each row starts
// from a fresh ScanResult so that no earlier count or entry leaks in.
struct FieldsCase {
    const char* sentence;
    std::string_view record;
    std::string_view me, victim, killer, type;
};

// An empty piece after the first field ends the cutting, and the rest becomes the last field. In
// "1/2/3//5/6" the fourth piece is empty, so "5/6" is the type, slash included; in "1/2/3/4//5"
// the four fields are already complete, so nothing changes.
TEST(StoreRecord, StoresTheFirstFourFieldsOfTheRecord) {
    const FieldsCase rows[] = {
        {"a record of four fields fills the four columns", "12/3/12/4", "12", "3", "12", "4"},
        {"a fifth field is ignored", "12/3/12/4/9", "12", "3", "12", "4"},
        {"an empty type field is stored empty", "7/3/7/", "7", "3", "7", ""},
        {"blanks stay in the fields", " 7/3 / 7/2 ", " 7", "3 ", " 7", "2 "},
        {"an empty field after the fourth leaves the four stored fields alone", "1/2/3/4//5", "1",
         "2", "3", "4"},
        {"fields after the fifth are ignored too", "1/2/3/4/5/6/7", "1", "2", "3", "4"},
        {"an empty fourth piece makes the rest the type", "1/2/3//5", "1", "2", "3", "5"},
        {"the rest after an empty fourth piece keeps its slashes", "1/2/3//5/6", "1", "2", "3",
         "5/6"},
        {"an empty first field is stored empty", "/3/7/2", "", "3", "7", "2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        StoreRecord(result, row.record, 0);
        // Stops the test here, since reading entry 0 of an empty column below would be undefined.
        ASSERT_EQ(result.type.size(), 1u);
        EXPECT_EQ(result.me[0], row.me);
        EXPECT_EQ(result.victim[0], row.victim);
        EXPECT_EQ(result.killer[0], row.killer);
        EXPECT_EQ(result.type[0], row.type);
    }
}

TEST(StoreRecord, StoresAtTheGivenEntryAndLeavesTheOthersEmpty) {
    ScanResult result;
    // Entries count from 0, so entry 2 belongs to the third item. The columns must grow to three
    // entries, with empty ones for the items before, or entries and items would no longer line up.
    StoreRecord(result, "1/2/1/3", 2);
    EXPECT_EQ(result.type, (std::vector<std::string>{"", "", "3"}));
    EXPECT_EQ(result.me, (std::vector<std::string>{"", "", "1"}));
}

struct TooFewFieldsCase {
    const char* sentence;
    std::vector<std::string_view> items;
    std::string_view description;
};

// An empty piece can cost a record its fields: "12//12/4" has enough slashes, but the cutting ends
// at the empty second piece and "12/4" becomes the second and last field. The item number in the
// message is the entry plus 1.
TEST(StoreRecord, RaisesSubscriptOutOfRangeForFewerThanFourFields) {
    const TooFewFieldsCase rows[] = {
        {"three fields are too few",
         {"12/3/12"},
         R"(Item 1 of the kill log ("12/3/12") is a kill record with fewer than four fields.)"},
        {"an empty second field ends the cutting, leaving two fields",
         {"12//12/4"},
         R"(Item 1 of the kill log ("12//12/4") is a kill record with fewer than four fields.)"},
        {"a lone slash gives two fields",
         {"/"},
         R"(Item 1 of the kill log ("/") is a kill record with fewer than four fields.)"},
        {"the item number counts every item before the record",
         {"FlagCap", "", "1/2/1/3", "text", "a/b"},
         R"(Item 5 of the kill log ("a/b") is a kill record with fewer than four fields.)"},
        {"the record is quoted as cleaned",
         {"12/3\x0C/12"},
         R"(Item 1 of the kill log ("12/3/12") is a kill record with fewer than four fields.)"},
        {"a field of control characters alone is empty once cleaned and ends the cutting",
         {"12/\x0C\x10/12/4"},
         R"(Item 1 of the kill log ("12//12/4") is a kill record with fewer than four fields.)"},
        {"a long record is quoted by its first 40 bytes",
         {"1234567890/1234567890/1234567890abcdefghijklmnopqrstuvwxyz"},
         R"(Item 1 of the kill log ("1234567890/1234567890/1234567890abcdefgh...") is a kill record with fewer than four fields.)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        ExpectError(
            [&] {
                // All items of a row go into one result, and just the last is malformed. If an
                // earlier one raised, the message would name another item and the row would fail.
                for (const std::string_view item : row.items) {
                    ScanItem(result, item);
                }
            },
            kSubscriptOutOfRange, row.description);
    }
}

TEST(StoreRecordRemovingControls, StoresTheFieldsOfTheCleanedText) {
    // The first record is written as several literals because a hex escape takes in every hex
    // digit that follows it: "\x0C2" would be a single escape, not a form feed and a 2.
    const FieldsCase rows[] = {
        {"each field is cleaned",
         "1\x0C"
         "2/3\x10/1\x08"
         "2/\x11"
         "4\x0B",
         "12", "3", "12", "4"},
        {"a first field of control characters alone is stored empty", "\x0C/3/7/2", "", "3", "7",
         "2"},
        {"a fourth piece of control characters alone makes the rest the type", "1/2/3/\x0C/5/6",
         "1", "2", "3", "5/6"},
        {"a fifth field of control characters alone is ignored", "1/2/3/4/\x0C", "1", "2", "3",
         "4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        StoreRecordRemovingControls(result, row.record, 0);
        ASSERT_EQ(result.type.size(), 1u);
        EXPECT_EQ(result.me[0], row.me);
        EXPECT_EQ(result.victim[0], row.victim);
        EXPECT_EQ(result.killer[0], row.killer);
        EXPECT_EQ(result.type[0], row.type);
    }
}

/// The fields stored for `record` at entry 0, or the description of the error raised.
std::vector<std::string> StoredOrRaised(const std::function<void(ScanResult&)>& store) {
    ScanResult result;
    // An error gives a list of one text and a stored record a list of four, so the two outcomes
    // can't be mistaken for each other.
    if (const auto error = testing::CaughtError([&] { store(result); })) {
        return {error->description()};
    }
    return {result.me.at(0), result.victim.at(0), result.killer.at(0), result.type.at(0)};
}

// StoreRecord on the cleaned text serves as the reference here. Both sides must store the same
// fields or raise the same description, so malformed items are compared as well as good ones.
TEST(StoreRecordRemovingControls, StoresWhatStoreRecordStoresOfTheCleanedText) {
    // The fixed seed repeats the same items on every run with one standard library; another
    // library may map the engine's numbers to the ranges differently.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> length(0, 14);
    std::uniform_int_distribution<std::size_t> pick(0, 6);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string item(length(random), ' ');
        for (char& c : item) {
            // Seven characters for the indexes 0 to 6: the slash, three control characters, a
            // digit, a letter and a blank. The literal is split so that "1a" doesn't run into the
            // escape before it.
            c = "/\x0C\x10\x0B"
                "1a "[pick(random)];
        }
        SCOPED_TRACE(ShownSafely(item));
        EXPECT_EQ(StoredOrRaised(
                      [&](ScanResult& result) { StoreRecordRemovingControls(result, item, 0); }),
                  StoredOrRaised([&](ScanResult& result) {
                      StoreRecord(result, CleanControlCharacters(item), 0);
                  }));
    }
}

/// Where a record is expected to count: a category under a table code, under UnknownTally,
/// or nowhere.
struct ClassifyCase {
    const char* sentence;
    std::string_view record;
    // None means that no counter may move; the code then plays no part.
    std::optional<KillCategory> category;
    std::optional<int> code;  ///< the table code, or none for UnknownTally
};

/// The counter of `category` in `tally`.
std::int32_t CounterOf(const WeaponTally& tally, KillCategory category) {
    // Without a default label a compiler can warn about a category that is not handled here; such
    // a value would fall through to the suicides.
    switch (category) {
        case KillCategory::Kill:
            return tally.nKills;
        case KillCategory::Death:
            return tally.nDeaths;
        case KillCategory::Suicide:
            break;
    }
    return tally.nSuicides;
}

// These totals cover the table codes alone; records of unknown type are left out of them.
std::int16_t TotalOf(const ScanResult& result, KillCategory category) {
    switch (category) {
        case KillCategory::Kill:
            return result.nTotalKills;
        case KillCategory::Death:
            return result.nTotalDeaths;
        case KillCategory::Suicide:
            break;
    }
    return result.nTotalSuicides;
}

constexpr KillCategory kCategories[] = {KillCategory::Kill, KillCategory::Death,
                                        KillCategory::Suicide};

/// Expects exactly one counter to be 1 (and its total, for a table code) and all others 0.
void ExpectCountedOnce(const ScanResult& result, const ClassifyCase& row) {
    for (const KillCategory category : kCategories) {
        // An empty category equals none of the three, so a row without one expects 0 everywhere.
        const bool inCategory = row.category == category;
        for (std::size_t i = 0; i < kWeaponCount; ++i) {
            // The code is tested before it is read, since it is empty for unknown types.
            // WeaponIndex is needed because the codes have gaps: 98 is in the table, 37 is not.
            const bool expected = inCategory && row.code && WeaponIndex(*row.code) == i;
            EXPECT_EQ(CounterOf(result.weaponTallies[i], category), expected ? 1 : 0)
                << "code " << WeaponTable()[i].code;
        }
        EXPECT_EQ(CounterOf(result.UnknownTally, category), inCategory && !row.code ? 1 : 0)
            << "unknown type";
        EXPECT_EQ(TotalOf(result, category), inCategory && row.code ? 1 : 0) << "total";
    }
}

TEST(ClassifyRecord, CountsEachRecordUnderItsCategoryAndCode) {
    using enum KillCategory;
    // Ids compare as numbers but the type as text, so "07" equals "7.0" while type "02" is not
    // code 2. Text without a number counts as 0, which makes x, y and z one player. A double holds
    // fifteen digits exactly, but 9007199254740993 is 2^53 + 1 and rounds to 9007199254740992, so
    // those two ids match.
    const ClassifyCase rows[] = {
        {"the local player as killer of another is a kill", "7/3/7/2", Kill, 2},
        {"another player killing the local player is a death", "7/7/3/5", Death, 5},
        {"the local player killing themself with code 99 is a suicide", "7/7/7/99", Suicide, 99},
        {"a suicide under another code counts in the total too", "7/7/7/6", Suicide, 6},
        {"ids compare as numbers, so 07 and 7.0 are 7", "07/3/7.0/2", Kill, 2},
        {"blanks inside the ids do not matter", " 7 / 3 /7 /2", Kill, 2},
        {"negative ids compare as numbers", "-7/3/-7/2", Kill, 2},
        {"a fifth field does not change the type", "12/3/12/4/9", Kill, 4},
        {"code 0 counts like every other code", "7/3/7/0", Kill, 0},
        {"code 34 counts in its own counters", "7/3/7/34", Kill, 34},
        {"code 98 is a table code", "7/7/3/98", Death, 98},
        {"ids without numbers are all 0, a suicide", "x/y/z/1", Suicide, 1},
        {"a leading zero makes the type unknown", "7/3/7/02", Kill, std::nullopt},
        {"an empty type is unknown", "7/3/7/", Kill, std::nullopt},
        {"a blank before the type makes it unknown", "7/3/7/ 2", Kill, std::nullopt},
        {"a blank after the type makes it unknown", "7/3/7/2 ", Kill, std::nullopt},
        {"a code outside the table is unknown", "7/7/7/37", Suicide, std::nullopt},
        {"ids of fifteen digits compare exactly", "123456789012345/3/123456789012345/2", Kill, 2},
        {"ids differing in the fifteenth digit differ", "123456789012345/123456789012346/3/2",
         std::nullopt, std::nullopt},
        {"ids too long for a double compare as their rounded values",
         "9007199254740993/3/9007199254740992/2", Kill, 2},
        {"leading zeros do not change a long id", "000000000000000007/3/7/2", Kill, 2},
        {"a kill between two other players is counted nowhere", "7/3/4/2", std::nullopt,
         std::nullopt},
        {"another player's suicide is counted nowhere", "7/3/3/2", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        const ScanResult result = ScanItems({row.record});
        ExpectCountedOnce(result, row);
    }
}

TEST(ClassifyRecord, CountsARecordOfOtherPlayersNowhereAfterAFittingRecord) {
    // The second and fourth records fit no category. If the category of the record before carried
    // over, code 2 would show 2 kills and code 5 would show 2 deaths.
    const ScanResult result = ScanItems({"7/3/7/2", "7/3/4/2", "7/7/3/5", "7/3/4/5"});
    EXPECT_EQ(result.tallyOfCode(2).nKills, 1);
    EXPECT_EQ(result.tallyOfCode(5).nDeaths, 1);
    EXPECT_EQ(result.tallyOfCode(5).nKills, 0);
    EXPECT_EQ(result.nTotalKills, 1);
    EXPECT_EQ(result.nTotalDeaths, 1);
    EXPECT_EQ(result.nTotalSuicides, 0);
}

// The local player is 7 throughout, and "07" is the same id. Four victims, four killers and ten
// types make 160 records: 40 each of kills, deaths, suicides and records that concern other
// players only.
TEST(ClassifyRecord, KeepsEachTotalEqualToTheSumOverTheTableCodes) {
    // Every combination of ids and a spread of known and unknown types.
    const std::string_view ids[] = {"7", "3", "07", "4"};
    const std::string_view types[] = {"0", "2", "34", "99", "98", "02", "", "x", "37", "36"};
    ScanResult result;
    int records = 0;
    for (const auto victim : ids) {
        for (const auto killer : ids) {
            for (const auto type : types) {
                ScanItem(result, "7/" + std::string(victim) + "/" + std::string(killer) + "/" +
                                     std::string(type));
                ++records;
            }
        }
    }
    // Records counted under no category or an unknown type are still items.
    ASSERT_EQ(result.nItemCount, records);

    for (const KillCategory category : kCategories) {
        std::int32_t sum = 0;
        for (const WeaponTally& tally : result.weaponTallies) {
            sum += CounterOf(tally, category);
        }
        EXPECT_EQ(TotalOf(result, category), sum);
        // Shows that unknown types did occur in this category. Without them the sum would match
        // even if the totals wrongly took them in.
        EXPECT_GT(CounterOf(result.UnknownTally, category), 0);
    }
}

}  // namespace
}  // namespace zrk
