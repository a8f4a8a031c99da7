// Tests of the fast path for plain kill records, against the general record handling.
#include "scan/KillRecord.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "scan/ScanItem.h"
#include "text/Error.h"

namespace zrk {
namespace {

/// Expects `actual` to hold the same record columns, weapon tallies and totals as `expected`.
void ExpectSameRecordCounts(const ScanResult& actual, const ScanResult& expected) {
    // The EXPECT checks do not stop at the first difference, so one failing item shows every
    // column and total that is off. The item count and the objective tallies are left out of the
    // comparison, and a test that cares about them has to check them itself.
    EXPECT_EQ(actual.me, expected.me);
    EXPECT_EQ(actual.victim, expected.victim);
    EXPECT_EQ(actual.killer, expected.killer);
    EXPECT_EQ(actual.type, expected.type);
    // The tallies are compared with their own equality operator inside EXPECT_TRUE, so a failure
    // here says that they differ but does not print the values.
    EXPECT_TRUE(actual.weaponTallies == expected.weaponTallies);
    EXPECT_TRUE(actual.UnknownTally == expected.UnknownTally);
    EXPECT_EQ(actual.nTotalKills, expected.nTotalKills);
    EXPECT_EQ(actual.nTotalDeaths, expected.nTotalDeaths);
    EXPECT_EQ(actual.nTotalSuicides, expected.nTotalSuicides);
}

// A row with `plain` false makes two demands: the function returns false, and the result it was
// given is still like a fresh one.
struct PlainCase {
    const char* sentence;
    std::string_view item;
    bool plain;
};

TEST(StorePlainRecord, TakesTheRecordsOfDigitsAndSlashesThatItCanCutAtOnce) {
    // The rows sit on both sides of each limit. Fifteen digits pass and sixteen do not; "7/3/7/"
    // passes with its empty type at the very end, while "1/2/3//4" fails because a slash follows
    // the empty type.
    const PlainCase rows[] = {
        {"a record of the kill log is plain", "1003/1017/1003/4", true},
        {"an empty type at the end is plain", "7/3/7/", true},
        {"fields after the fourth are plain when they are digits", "1/2/3/4/5/6", true},
        {"an empty piece after the fourth field changes nothing", "1/2/3/4//5", true},
        {"ids of fifteen digits are plain", "123456789012345/3/123456789012345/2", true},
        {"an id of sixteen digits is not", "1234567890123456/3/7/2", false},
        {"an empty first id is not", "/3/7/2", false},
        {"an empty second id is not", "7//7/2", false},
        {"an empty fourth piece before a slash is not", "1/2/3//4", false},
        {"three fields are not", "7/3/7", false},
        {"a letter in the type is not", "7/3/7/x", false},
        {"a letter after the fourth field is not", "7/3/7/2/x", false},
        {"a blank before an id is not", " 7/3/7/2", false},
        {"a blank behind the type is not", "7/3/7/2 ", false},
        {"a sign is not", "+7/3/7/2", false},
        {"a decimal point is not", "7.0/3/7/2", false},
        {"a control character is not", "7/3/7/2\x0C", false},
        {"a keyword is not", "FlagCap", false},
        {"the empty item is not", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        EXPECT_EQ(StorePlainRecord(result, row.item, 0), row.plain);
        // A refused item must leave no trace, since anything already stored or counted would be
        // added to again when the general handling takes the item over. For accepted rows only the
        // return value is checked here; their counts are compared in the random test below.
        if (!row.plain) {
            ExpectSameRecordCounts(result, ScanResult());
        }
    }
}

/// A text of `least` to `most` bytes from `alphabet`.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t least,
                       std::size_t most) {
    // Both bounds are inclusive, so `least` must not exceed `most`. The alphabet must not be
    // empty, because size() - 1 would then wrap around to a huge index.
    std::uniform_int_distribution<std::size_t> length(least, most);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(random), ' ');
    for (char& c : text) {
        c = alphabet[pick(random)];
    }
    return text;
}

/// An item shaped like a kill record: fields of digits, now and then empty, of about as many
/// digits as a plain id may have, or holding other characters, joined by "/".
std::string RandomRecord(std::mt19937& random) {
    // One to six fields give zero to five joining slashes. Half of the draws have the four fields
    // that a plain record needs, and the others test the refusal.
    std::uniform_int_distribution<int> fieldCount(1, 6);
    // Three of the thirty values choose an unusual field and the other 27 a short number. Even a
    // record of six fields is then made of short numbers alone about half the time (0.9 to the
    // sixth power is 0.53).
    std::uniform_int_distribution<int> shape(0, 29);
    const int fields = fieldCount(random);
    std::string item;
    for (int field = 0; field < fields; ++field) {
        if (field > 0) {
            item += '/';
        }
        switch (shape(random)) {
            case 0:
                break;  // an empty field
            case 1:
                // 14 to 17 digits fall on both sides of the limit between fifteen and sixteen.
                item += RandomText(random, "0123456789", 14, 17);
                break;
            case 2:
                // This alphabet contains the slash itself, so a single field can add separators
                // and the item can end up with more than six pieces.
                item += RandomText(random, "07/ x.+-\t", 1, 3);
                break;
            default:
                item += RandomText(random, "0123456789", 1, 4);
                break;
        }
    }
    return item;
}

TEST(StorePlainRecord, CountsEachItemItTakesAsStoreRecordAndClassifyRecordDo) {
    // The fixed seed repeats the same items on each run. The standard leaves the algorithm of the
    // distributions open, so another standard library may draw other items from the same seed.
    std::mt19937 random(20261222);
    // Without these counts, a StorePlainRecord that refused everything would pass the loop with
    // nothing compared. Each count has to exceed a fifth of the 50,000 draws.
    int plain = 0;
    int other = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::string item = RandomRecord(random);
        ScanResult fast;
        if (!StorePlainRecord(fast, item, 1)) {
            ++other;
            ExpectSameRecordCounts(fast, ScanResult());
            continue;
        }
        ++plain;
        ScanResult general;
        // StoreRecord has to run first: ClassifyRecord gets no item text, only the position of the
        // fields that were stored.
        StoreRecord(general, item, 1);
        ClassifyRecord(general, 1);
        SCOPED_TRACE(item);
        ExpectSameRecordCounts(fast, general);
        // Stops at the first item that differs, as one fault could otherwise print thousands of
        // similar failures.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // Both paths are met often enough for the comparison to mean something.
    EXPECT_GT(plain, 10000);
    EXPECT_GT(other, 10000);
}

TEST(ScanItem, CountsEveryRecordAsTheGeneralHandlingDoes) {
    std::mt19937 random(20261223);
    for (int i = 0; i < 50000; ++i) {
        // The only letter these items can hold is x, and the tab is not a control character that
        // cleaning removes. Neither cleaning nor keyword counting changes anything, so the general
        // side can go without both.
        const std::string item = RandomRecord(random);
        SCOPED_TRACE(item);
        ScanResult scanned;
        ScanResult general;
        // The entry is made by hand because an item without a slash never reaches StoreRecord
        // below, while ScanItem gives such an item an empty entry too.
        general.growColumns(1);
        bool generalFails = false;
        try {
            if (item.find('/') != std::string::npos) {
                StoreRecord(general, item, 0);
                ClassifyRecord(general, 0);
            }
        } catch (const Error&) {
            // The failure is only noted here, because the item passes when both ways raise an
            // error or neither does.
            generalFails = true;
        }
        try {
            ScanItem(scanned, item);
            EXPECT_FALSE(generalFails);
        } catch (const Error& error) {
            EXPECT_TRUE(generalFails) << error.description();
            // After an error the two results are not compared, so the test asks nothing about the
            // state that a failed scan leaves behind.
            continue;
        }
        EXPECT_EQ(scanned.nItemCount, 1);
        ExpectSameRecordCounts(scanned, general);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace zrk
