// zrk-stats on hostile inputs, run in-process: what reaches the terminal and the output files
// from binary files, text in other encodings, paths that name no file, an oversized template
// and a settings file that cannot be replaced.
#include "cli/StatsTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ExpectedPageTexts.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

namespace zrk {
namespace {

// Rows print as their sentences.
using testing::FilesIn;
using testing::PrintTo;

namespace fs = std::filesystem;
using namespace std::string_literals;

// The settings in place before a failing run. They differ from what the run's arguments would
// save, so a run that saved before it failed would show up in the comparison of the files.
const std::string kOldSettings = "\"old.txt\",\"old.html\",\"Old\",\"old page <stats>\"\r\n";

/// A working folder holding what the hostile cases read: a binary log, a Windows-1252 log, a
/// template of 40,000 items, a plain log and template, and a folder.
class HostileToolTest : public ::testing::Test {
protected:
    HostileToolTest() {
        // The s suffix keeps the bytes after the first NUL, where a plain literal would end. The
        // literal is split after \x7f because the E of ELF is a hex digit and would be read as
        // part of the escape. The second line has just three fields, "7", the control bytes and
        // "7", one short of a kill record.
        folder.write("binary.txt",
                     "\x7f"
                     "ELF\x02\x01\0\0\r\n7/\0\x1b[2J/7\r\n"s);
        // The single byte E9 is é in Windows-1252 but no complete character in UTF-8; the expected
        // messages show it as C3 A9.
        folder.write("latin.txt", "FlagCap\r\n7/caf\xE9/7\r\n");
        folder.write("log.txt", "7/3/7/2\r\n");
        folder.write("row.html", "<b>%1</b>");
        std::string manyItems;
        // 40,000 lines are well past the 32,767 items that the overflow message names as the
        // limit.
        for (int item = 0; item < 40000; ++item) {
            manyItems += "<td>%2</td>\r\n";
        }
        folder.write("long.html", manyItems);
        fs::create_directory(folder.path() / "folder");
    }

    // The streams are members, so a test reads out and err after the run. Nothing is put into in,
    // so standard input is empty.
    int Run(const std::vector<std::string>& args) { return RunStatsTool(args, in, out, err); }

    testing::TempFolder folder;
    // Has to stay below folder: members are made in this order, so the path exists by now, and
    // they go in reverse, so this one ends before the folder does. Both are ready when the
    // constructor's body writes its files.
    testing::ScopedWorkingFolder working{folder.path()};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
};

// One failing run: the arguments that differ from case to case, and the whole text expected on
// standard error, line end included.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    bool settingsFolder;  ///< whether a folder stands in the settings file's place
    std::string errorLine;
};

// The parameter comes through WithParamInterface because HostileToolTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class HostileToolFailureTest : public HostileToolTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HostileToolFailureTest, TheRunPrintsOneSafeErrorLineAndWritesNothing) {
    const FailureCase& c = GetParam();
    if (c.settingsFolder) {
        // The folder is made first because the file goes inside it. With keep.txt in it, the
        // folder is not empty, and the file's loss would show in the comparison below.
        fs::create_directory(folder.path() / "FileInfo.zrk");
        folder.write("FileInfo.zrk/keep.txt", "kept");
    } else {
        folder.write("FileInfo.zrk", kOldSettings);
    }
    // Taken after the set-up and before the run. Comparing the whole map afterwards catches a new
    // page.out or summary.out as well as changed settings.
    const std::map<std::string, std::string> filesBefore = FilesIn(folder.path());
    std::vector<std::string> args = c.args;
    // Every case names both output files, so each failure happens in a run that had something to
    // write. The arguments are copied first because the parameter is const.
    args.insert(args.end(), {"--alias", "K", "--out", "page.out", "--summary-out", "summary.out"});

    EXPECT_EQ(Run(args), kStatsToolFailure);

    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.errorLine);
    EXPECT_EQ(FilesIn(folder.path()), filesBefore);
}

// The doubled backslashes expect the visible characters \x00 and \x1b, not the bytes, while
// \xC3\xA9 stands for two real bytes. The short record is item 2 in both logs because one line
// comes before it.
const FailureCase kFailureCases[] = {
    {"a binary kill log shows the NUL byte and the escape sequence of its short record escaped",
     {"--log", "binary.txt", "--template", "row.html"},
     false,
     "Error: 9: Item 2 of the kill log (\"7/\\x00\\x1b[2J/7\") is a kill record with fewer than "
     "four fields.\n"},
    {"a Windows-1252 kill log shows its short record in UTF-8",
     {"--log", "latin.txt", "--template", "row.html"},
     false,
     "Error: 9: Item 2 of the kill log (\"7/caf\xC3\xA9/7\") is a kill record with fewer than "
     "four fields.\n"},
    {"an empty kill log path",
     {"--log=", "--template", "row.html"},
     false,
     "Error: 52: Bad file name: the kill log path is empty.\n"},
    {"a kill log path that names a folder",
     {"--log", "folder", "--template", "row.html"},
     false,
     "Error: 75: Path/File access error: the kill log \"folder\" is a folder, not a file.\n"},
    {"a kill log path in a folder that does not exist",
     {"--log", "nofolder/log.txt", "--template", "row.html"},
     false,
     "Error: 76: Path not found: a folder of the kill log path \"nofolder/log.txt\" does not "
     "exist.\n"},
    {"a row template that names a folder",
     {"--log", "log.txt", "--template", "folder"},
     false,
     "Error: 75: Path/File access error: the row template \"folder\" is a folder, not a file.\n"},
    {"a row template of 40,000 items",
     {"--log", "log.txt", "--template", "long.html"},
     false,
     "Error: 6: Overflow: the row template has more than 32,767 items.\n"},
    {"a folder in the settings file's place",
     {"--log", "log.txt", "--template", "row.html"},
     true,
     "Error: 75: Path/File access error: the settings file \"FileInfo.zrk\" is a folder, not a "
     "file.\n"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, HostileToolFailureTest, ::testing::ValuesIn(kFailureCases),
                         testing::RowNameOfParam());

/// The page of an empty kill log whose rows are `row` filled with only the label: the
/// objective totals, the header row, the totals row and the footer, between `before` and
/// `after`.
std::string PageOfLabelRows(std::string_view before, std::string_view rowStart,
                            std::string_view rowEnd, std::string_view after) {
    // The views carry their lengths, so NUL bytes in the row parts are copied too. Temporary
    // strings passed as arguments live until the call ends, by which time page holds its own copy.
    std::string page(before);
    page += testing::kZeroObjectiveTotals;
    for (const std::string_view label : {"Weapon:", "Total Kills / Deaths / Suicides:"}) {
        page += rowStart;
        page += label;
        page += rowEnd;
    }
    page += testing::kBlockFooter;
    page += after;
    return page;
}

// One successful run: the bytes of the template and the settings before it, then all it should
// leave on standard output, in the summary file and in the settings file.
struct ContentCase {
    const char* name;
    std::string templateBytes;
    std::string settingsBytes;
    std::string page;        ///< what standard output shows
    std::string summaryRow;  ///< what --summary-out writes
    std::string saved;       ///< the settings file the run leaves
};

class HostileToolContentTest : public HostileToolTest,
                               public ::testing::WithParamInterface<ContentCase> {};

TEST_P(HostileToolContentTest, ThePageAndSummaryRowHoldTheTextAsReadInUtf8) {
    const ContentCase& c = GetParam();
    folder.write("empty.txt", "");
    folder.write("odd.html", c.templateBytes);
    folder.write("FileInfo.zrk", c.settingsBytes);

    // Neither --alias nor a page is given, so both come from the settings file, and without --out
    // the page goes to standard output. The run then saves the settings with the new log and
    // template names in the first two fields, and the alias and page kept.
    EXPECT_EQ(Run({"--log", "empty.txt", "--template", "odd.html", "--summary-out", "summary.out"}),
              kStatsToolSuccess);

    EXPECT_EQ(out.str(), c.page);
    EXPECT_EQ(err.str(), "Kills: 0\nDeaths: 0\nSuicides: 0\n");
    EXPECT_EQ(folder.read("summary.out"), c.summaryRow);
    EXPECT_EQ(folder.read("FileInfo.zrk"), c.saved);
}

// The page's text on either side of <stats> becomes before and after. The template's closing \r\n
// is in none of the expected rows, but a NUL just before it stays. %1 is the label in the page's
// rows and a link made from the alias in the summary row, such as <a href=K.html>K</a>. In the
// second case each E9 becomes C3 A9 in all three outputs, the saved settings included.
const ContentCase kContentCases[] = {
    {"a binary row template keeps its NUL bytes in every row, in the summary row too",
     "\0<b>%1</b>\0\r\n"s, "\"old.txt\",\"old.html\",\"K\",\"<p><stats></p>\"\r\n",
     PageOfLabelRows("<p>", "\0<b>"s, "</b>\0"s, "</p>"), "\0<b><a href=K.html>K</a></b>\0"s,
     "\"empty.txt\",\"odd.html\",\"K\",\"<p><stats></p>\"\r\n"},
    {"a Windows-1252 template and settings file reach the page and the file in UTF-8",
     "<b>%1 \xE9t\xE9</b>\r\n",
     "\"old.txt\",\"old.html\",\"S\xE9gol\xE8ne\",\"<p>R\xE9sum\xE9 <stats></p>\"\r\n",
     PageOfLabelRows("<p>R\xC3\xA9sum\xC3\xA9 ", "<b>", " \xC3\xA9t\xC3\xA9</b>", "</p>"),
     "<b><a href=S\xC3\xA9gol\xC3\xA8ne.html>S\xC3\xA9gol\xC3\xA8ne</a> \xC3\xA9t\xC3\xA9</b>",
     "\"empty.txt\",\"odd.html\",\"S\xC3\xA9gol\xC3\xA8ne\",\"<p>R\xC3\xA9sum\xC3\xA9 "
     "<stats></p>\"\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Texts, HostileToolContentTest, ::testing::ValuesIn(kContentCases),
                         testing::RowNameOfParam());

}  // namespace
}  // namespace zrk
