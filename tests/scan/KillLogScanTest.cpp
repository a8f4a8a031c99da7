// Tests of scanning whole kill-log files.
#include "scan/KillLogScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scan/ScanTestSupport.h"
#include "tests/support/RaisedError.h"
#include "tests/support/TempFolder.h"

namespace zrk {
namespace {

using testing::ExpectError;
using testing::TempFolder;

// Writes kill-log bytes to a real file, runs ScanKillLog on it and checks the ScanResult, so that
// splitting, cleaning, storing and counting are tested together. The scans of a test share one
// folder and one file name, so a result must stay valid after the next scan has run. The cases go
// from ordinary matches and line ends to the item limit and the errors raised.
class KillLogScanTest : public ::testing::Test {
protected:
    ScanResult scan(std::string_view bytes) { return ScanKillLog(folder.write("log.txt", bytes)); }

    TempFolder folder;
};

TEST_F(KillLogScanTest, CountsEveryItemOfAMatch) {
    // Line ends and commas both separate items, so seven lines, the last cut in two, give 8. The
    // blank line is an item too, and items that are no kill record leave an empty type.
    const ScanResult result = scan(
        "1003/1017/1003/4\r\n"
        "FlagCap 1003\r\n"
        "1003/1003/1020/9\r\n"
        "\r\n"
        "1003/1003/1003/99\r\n"
        "1003/1011/1012/4\r\n"
        "GenRep,GenDes\r\n");
    EXPECT_EQ(result.nItemCount, 8);
    EXPECT_EQ(result.type, (std::vector<std::string>{"4", "", "9", "", "99", "4", "", ""}));
    // The sixth item, 1003/1011/1012/4, is a kill between two other players: its type is stored,
    // but code 4 stays at 1.
    EXPECT_EQ(result.tallyOfCode(4).nKills, 1);
    EXPECT_EQ(result.tallyOfCode(9).nDeaths, 1);
    EXPECT_EQ(result.tallyOfCode(99).nSuicides, 1);
    EXPECT_EQ(result.nTotalKills, 1);
    EXPECT_EQ(result.nTotalDeaths, 1);
    EXPECT_EQ(result.nTotalSuicides, 1);
    EXPECT_EQ(result.objective(Objective::FlagCap), 1);
    EXPECT_EQ(result.objective(Objective::GenRep), 1);
    EXPECT_EQ(result.objective(Objective::GenDes), 1);
}

TEST_F(KillLogScanTest, GivesNoItemForAnEmptyLog) {
    const ScanResult result = scan("");
    EXPECT_EQ(result.nItemCount, 0);
    EXPECT_TRUE(result.type.empty());
    EXPECT_EQ(result.nTotalKills, 0);
}

struct LineEndCase {
    const char* sentence;
    std::string_view bytes;
};

TEST_F(KillLogScanTest, ReadsTheSameItemsWhateverTheLineEnds) {
    const ScanResult expected = scan("7/3/7/2\r\nFlagCap\r\n7/7/3/5\r\n");
    const LineEndCase rows[] = {
        {"LF line ends read like CR LF", "7/3/7/2\nFlagCap\n7/7/3/5\n"},
        {"CR line ends read like CR LF", "7/3/7/2\rFlagCap\r7/7/3/5\r"},
        {"a missing line end after the last item changes nothing", "7/3/7/2\r\nFlagCap\r\n7/7/3/5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        const ScanResult result = scan(row.bytes);
        EXPECT_EQ(result.nItemCount, expected.nItemCount);
        EXPECT_EQ(result.type, expected.type);
        EXPECT_EQ(result.nTotalKills, 1);
        EXPECT_EQ(result.nTotalDeaths, 1);
        EXPECT_EQ(result.objective(Objective::FlagCap), 1);
    }
}

// The scan of a file drops a blank at the end of a line; one that reaches the stored record would
// stay in its type and make it unknown.
TEST_F(KillLogScanTest, TakesTheTypeWithoutTheBlanksAndControlCharactersAtTheEnd) {
    const ScanResult result = scan("7/3/7/2 \r\n12/3/12/4\x0C\r\n");
    EXPECT_EQ(result.type, (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(result.tallyOfCode(2).nKills, 1);
    EXPECT_EQ(result.tallyOfCode(4).nKills, 1);
    EXPECT_EQ(result.UnknownTally.nKills, 0);
}

TEST_F(KillLogScanTest, ReadsALogOfExactlyTheMostItemsToTheEnd) {
    std::string log;
    // 32,767 is the largest value a 16-bit signed item count can hold.
    for (int i = 0; i < 32767; ++i) {
        log += "7/3/7/2\r\n";
    }
    const ScanResult result = scan(log);
    EXPECT_EQ(result.nItemCount, 32767);
    EXPECT_EQ(result.type.size(), 32767u);
    EXPECT_EQ(result.nTotalKills, 32767);

    // One item more must raise the error instead of wrapping the count, even when that item is no
    // kill record.
    ExpectError([&] { scan(log + "FlagCap\r\n"); }, kOverflow,
                "Overflow: the kill log has more than 32,767 items; start a new log or split "
                "this one.");
}

TEST_F(KillLogScanTest, NamesTheItemOfARecordWithTooFewFields) {
    // The number counts items, not lines: FlagCap is item 2, so the record behind the comma is
    // item 3.
    ExpectError(
        [&] { scan("7/3/7/2\r\nFlagCap,12/3/12\r\n"); }, kSubscriptOutOfRange,
        R"(Item 3 of the kill log ("12/3/12") is a kill record with fewer than four fields.)");
}

TEST_F(KillLogScanTest, RaisesFileNotFoundForAMissingLog) {
    EXPECT_EQ(testing::ExpectRaised([&] { ScanKillLog(folder.file("missing.txt")); }).number(),
              kFileNotFound);
}

}  // namespace
}  // namespace zrk
