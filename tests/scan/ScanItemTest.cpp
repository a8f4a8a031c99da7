// Tests of the handling of one kill-log item: clean-up, objective keywords, item count.
#include "scan/ScanItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "tests/scan/ScanTestSupport.h"

namespace zrk {
namespace {

using namespace std::string_view_literals;
using testing::ScanItems;

// Checks the handling of an item in two stages: first the cleaning function alone, text in and
// text out, then the whole of ScanItem through the tallies, columns and item count it leaves in a
// ScanResult. The table tests name the running row with SCOPED_TRACE, so a failure shows the row's
// sentence. Each row or generated item starts from a fresh ScanResult, while the items within one
// row share it, so their counts add up. Expected tallies are compared as whole arrays, which also
// catches a keyword that raises the wrong counter.
struct CleanCase {
    const char* sentence;
    std::string_view item;
    std::string_view cleaned;
};

TEST(CleanControlCharacters, RemovesTheFiveControlCharactersAndNothingElse) {
    // The literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\x08b" would be the single byte 0x8B. The row with the NUL needs the sv suffix, as
    // a view made from a plain literal would end before the NUL and hold only "a".
    const CleanCase rows[] = {
        {"a text without control characters stays as it is", "FlagCap 1003", "FlagCap 1003"},
        {"a backspace goes",
         "a\x08"
         "b",
         "ab"},
        {"a vertical tab goes",
         "a\x0B"
         "b",
         "ab"},
        {"a form feed goes",
         "a\x0C"
         "b",
         "ab"},
        {"U+0010 goes",
         "a\x10"
         "b",
         "ab"},
        {"U+0011 goes",
         "a\x11"
         "b",
         "ab"},
        {"the pair U+0010 U+000B goes",
         "a\x10\x0B"
         "b",
         "ab"},
        {"a pair with another control character inside goes", "\x10\x08\x0B", ""},
        {"a text of control characters only becomes empty", "\x08\x0B\x0C\x10\x11", ""},
        {"tabs, CR and LF stay", "a\tb\r\nc", "a\tb\r\nc"},
        {"the neighbours of the removed codes stay", "\x07\x09\x0A\x0D\x0E\x0F\x12",
         "\x07\x09\x0A\x0D\x0E\x0F\x12"},
        {"a NUL byte stays", "a\0b"sv, "a\0b"sv},
        {"the bytes of UTF-8 letters stay", "Bj\xC3\xB6rn", "Bj\xC3\xB6rn"},
        {"a form feed behind a record goes", "12/3/12/4\x0C", "12/3/12/4"},
        {"the empty text stays empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(CleanControlCharacters(row.item), row.cleaned);
    }
}

TEST(CleanControlCharacters, RemovesExactlyTheFiveBytesOutOfAllTwoHundredFiftySix) {
    const std::array<int, 5> removed = {0x08, 0x0B, 0x0C, 0x10, 0x11};
    // The counter is an int because a char could not hold all 256 values, and the loop would not
    // end. It also keeps the search below free of sign trouble for bytes from 0x80 up.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        // The braces build the string from three single characters, so byte 0 becomes part of the
        // text and does not end it.
        const std::string item = {'x', static_cast<char>(byte), 'y'};
        const bool goes = std::find(removed.begin(), removed.end(), byte) != removed.end();
        // The letters on both sides show that only the middle byte goes: with 0x0C the three bytes
        // become "xy", with 0x09 they stay three.
        EXPECT_EQ(CleanControlCharacters(item), goes ? std::string("xy") : item);
    }
}

// An empty `counted` is a demand too: every objective tally must still be zero after the items are
// scanned.
struct KeywordCase {
    const char* sentence;
    std::vector<std::string_view> items;
    std::vector<Objective> counted;  ///< each objective once per time it is listed
};

TEST(ScanItem, CountsEachKeywordAtMostOncePerItemRegardlessOfCase) {
    // The literal with U+0010 is split before "Cap" because C is a hex digit and would be read as
    // part of the escape.
    const KeywordCase rows[] = {
        {"an item that is just the keyword adds 1", {"FlagCap"}, {Objective::FlagCap}},
        {"the keyword in small letters counts", {"flagcap"}, {Objective::FlagCap}},
        {"the keyword in capitals counts", {"FLAGCAP"}, {Objective::FlagCap}},
        {"the keyword in mixed case counts", {"fLaGcAp"}, {Objective::FlagCap}},
        {"the keyword inside other text counts",
         {"Player 1003 xFlagCapx now"},
         {Objective::FlagCap}},
        {"the keyword twice in one item adds 1", {"FlagCap FlagCap"}, {Objective::FlagCap}},
        {"the keyword in two items adds 2",
         {"FlagCap", "FlagCap"},
         {Objective::FlagCap, Objective::FlagCap}},
        {"two keywords in one item add 1 to each",
         {"GenDes GenRep"},
         {Objective::GenDes, Objective::GenRep}},
        {"U+0010 inside the keyword is cleaned away first",
         {"Flag\x10"
          "Cap"},
         {Objective::FlagCap}},
        {"a kill record that holds a keyword counts it", {"7/3/7/2 GenRep"}, {Objective::GenRep}},
        {"a blank inside the keyword breaks it", {"Flag Cap"}, {}},
        {"a keyword cut short does not count", {"FlagCa"}, {}},
        {"all the letters of a keyword in another order do not count", {"Cap the Flag"}, {}},
        {"an accented letter is not folded to its plain letter", {"Fl\xC3\xA1gCap"}, {}},
        {"a kill record without letters counts no keyword", {"1003/1017/1003/4"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        // All items of a row go into the same result, so {"FlagCap", "FlagCap"} must give 2, while
        // "FlagCap FlagCap" as one item gives 1.
        for (const std::string_view item : row.items) {
            ScanItem(result, item);
        }
        // The braces set every tally to zero, so objectives that the row does not list are
        // expected to stay at zero.
        std::array<std::int16_t, kObjectiveCount> expected{};
        for (const Objective objective : row.counted) {
            ++expected[static_cast<std::size_t>(objective)];
        }
        EXPECT_EQ(result.ObjectiveTally, expected);
    }
}

TEST(ScanItem, FindsAKeywordCutByControlCharactersAnywhereInALongItem) {
    // The cleaned text of a long item is searched a stretch at a time; the keyword must be
    // found wherever a stretch ends, and however many control characters stand in it.
    for (const std::size_t controls : {1u, 5u, 16383u, 16384u, 40000u}) {
        // The offsets run from 14 below 16,384 to 15 above it, so the seven letters of the keyword
        // cross that position in every possible way.
        for (std::size_t offset = 16370; offset < 16400; ++offset) {
            SCOPED_TRACE("controls " + std::to_string(controls) + ", offset " +
                         std::to_string(offset));
            // Once the control characters are gone, the keyword starts at `offset`. With offset
            // 16380, "fLaG" fills 16380 to 16383 and "cAp" starts at 16384; in the raw text with
            // 40,000 control characters, "cAp" starts only at 56384.
            const std::string item = std::string(offset, 'x') + "fLaG" +
                                     std::string(controls, '\x0C') + "cAp" +
                                     std::string(offset, 'x');
            std::array<std::int16_t, kObjectiveCount> expected{};
            expected[static_cast<std::size_t>(Objective::FlagCap)] = 1;
            EXPECT_EQ(ScanItems({item}).ObjectiveTally, expected);
        }
    }
}

TEST(ScanItem, CountsEveryKeywordUnderItsOwnTally) {
    // The same index picks the keyword and its tally, so this fails if the order of
    // kObjectiveKeywords and that of the tallies drift apart.
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        const std::string keyword(kObjectiveKeywords[i]);
        std::string lower = keyword;
        for (char& c : lower) {
            // std::tolower is undefined for negative values other than EOF, which a plain char may
            // hold, hence the detour through unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        SCOPED_TRACE(keyword);
        const ScanResult result = ScanItems({keyword, lower});
        std::array<std::int16_t, kObjectiveCount> expected{};
        // Two items, one in each spelling, give 2. Every other tally must stay at 0, so a keyword
        // may not set off another one.
        expected[i] = 2;
        EXPECT_EQ(result.ObjectiveTally, expected);
    }
}

TEST(ScanItem, GivesEveryItemOneEntryInEachColumn) {
    // The columns run in parallel: position n in each of them belongs to the nth item, so the
    // empty item and the plain texts need entries as well. The last record ends in a form feed,
    // and its type must come out as "99" without it.
    const ScanResult result =
        ScanItems({"FlagCap", "", "12/3/12/4", "some other text", "1003/1017/1003/99\x0C"});
    EXPECT_EQ(result.nItemCount, 5);
    const std::vector<std::string> me = {"", "", "12", "", "1003"};
    const std::vector<std::string> victim = {"", "", "3", "", "1017"};
    const std::vector<std::string> killer = {"", "", "12", "", "1003"};
    const std::vector<std::string> type = {"", "", "4", "", "99"};
    EXPECT_EQ(result.me, me);
    EXPECT_EQ(result.victim, victim);
    EXPECT_EQ(result.killer, killer);
    EXPECT_EQ(result.type, type);
}

TEST(ScanItem, ClassifiesNothingForAnItemWithoutSlash) {
    // Blanks and backslashes do not separate fields, so the last two items are not records
    // although they hold four numbers.
    const ScanResult result = ScanItems({"FlagCap", "7 3 7 2", "7\\3\\7\\2"});
    EXPECT_EQ(result.nTotalKills + result.nTotalDeaths + result.nTotalSuicides, 0);
    EXPECT_EQ(
        result.UnknownTally.nKills + result.UnknownTally.nDeaths + result.UnknownTally.nSuicides,
        0);
    // Three empty types, not an empty column: the items are counted in the columns even though
    // nothing was classified.
    EXPECT_EQ(result.type, std::vector<std::string>(3));
}

}  // namespace
}  // namespace zrk
