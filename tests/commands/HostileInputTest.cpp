// Hostile inputs through the Search command: binary files, text in other encodings, paths that
// name no file, an oversized row template, odd settings files and a settings file that cannot
// be replaced. Each ends in one clear message or a correct result, and no file is harmed.
#include "commands/SearchCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "commands/InitialContents.h"
#include "commands/Settings.h"
#include "tests/commands/SearchFixture.h"
#include "tests/support/ExpectedPageTexts.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
// Rows print as their sentences.
using zrk::testing::PrintTo;

const std::string kOldSettings = "\"old.txt\",\"old.html\",\"Old\",\"old page <stats>\"\r\n";

/// The four texts that fill the slots "%1" to "%4" of one row.
using RowTexts = std::array<std::string_view, 4>;

/// `rowTemplate` with its slots filled by `texts`, none of which holds a "%".
std::string Filled(std::string_view rowTemplate, const RowTexts& texts) {
    std::string row(rowTemplate);
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        const std::string placeholder = "%" + std::to_string(slot + 1);
        for (std::size_t at = row.find(placeholder); at != std::string::npos;
             at = row.find(placeholder, at + texts[slot].size())) {
            row.replace(at, placeholder.size(), texts[slot]);
        }
    }
    return row;
}

/// The initial page text with the block of `rowTemplate` in place of its marker: the
/// objective totals with `flagCaptures` flag captures, the header row, `weaponRows` and the
/// totals row.
std::string PageOf(std::string_view rowTemplate, std::string_view flagCaptures,
                   const std::vector<RowTexts>& weaponRows, const RowTexts& totals) {
    std::string block(kZeroObjectiveTotals);
    const std::string_view flagCaptureText = "Flap Captures: 0";
    block.replace(block.find(flagCaptureText), flagCaptureText.size(),
                  "Flap Captures: " + std::string(flagCaptures));
    block += Filled(rowTemplate, {"Weapon:", "Kills:", "Deaths:", "Suicides:"});
    for (const RowTexts& row : weaponRows) {
        block += Filled(rowTemplate, row);
    }
    block += Filled(rowTemplate, totals);
    block += kBlockFooter;
    return ExpectedInitialPage(block);
}

constexpr std::string_view kKestrelLink = "<a href=Kestrel.html>Kestrel</a>";
constexpr RowTexts kUnknownTypeZeroRow = {"Unknown Type", " 0", " 0", " 0"};
constexpr RowTexts kZeroTotals = {"Total Kills / Deaths / Suicides:", " 0", " 0", " 0"};

/// A search over a kill log and a row template that holds bytes a text file seldom holds, and
/// the window it leaves. Every search here completes.
struct ContentCase {
    const char* name;
    std::string logBytes;
    std::string templateBytes;
    std::string templateText;  ///< the row template as the search reads it
    std::array<const char*, 3> captions;
    RowTexts summaryTexts;
    std::string flagCaptures;
    std::vector<RowTexts> weaponRows;
    RowTexts totals;
};

class HostileContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(HostileContentTest, TheSearchCompletesWithTheTotalsAndPageOfTheBytesAsRead) {
    const ContentCase& c = GetParam();
    SearchFolder search(c.logBytes);
    search.folder.write("row.html", c.templateBytes);
    std::map<std::string, std::string> expectedFiles = FilesIn(search.folder.path());

    const SearchOutcome outcome = cmdsearch_Click(search.window);

    const InMemoryWindow& window = search.window;
    EXPECT_TRUE(outcome.completed()) << outcome.failure->description;
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_EQ(window.caption(TotalLabel::lblKills), c.captions[0]);
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), c.captions[1]);
    EXPECT_EQ(window.caption(TotalLabel::lblSuicides), c.captions[2]);
    EXPECT_EQ(window.sSummaryRow(), Filled(c.templateText, c.summaryTexts));
    EXPECT_EQ(window.text(TextField::txthtmlinfo),
              PageOf(c.templateText, c.flagCaptures, c.weaponRows, c.totals));
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdsearch));
    // The log and the template are as they were; the settings file is new, and alone.
    expectedFiles["FileInfo.zrk"] = kSavedSettings;
    EXPECT_EQ(FilesIn(search.folder.path()), expectedFiles);
}

const std::string kTemplateLine(kRowTemplate);

const ContentCase kContentCases[] = {
    {"a binary kill log counts the keyword behind NUL bytes and the one record between them",
     "\0\0FlagCap\0\x01\x02\r\n7/3/7/2\r\n\x89PNG\x1a\0\0\0"s,
     kTemplateLine,
     kTemplateLine,
     {"1", "0", "0"},
     {kKestrelLink, " 1", " 0", " 0"},
     "1",
     {kUnknownTypeZeroRow, {"Plasma", " 1", " 0", " 0"}},
     {"Total Kills / Deaths / Suicides:", " 1", " 0", " 0"}},
    {"a NUL byte behind the type of a record makes it a type of no weapon",
     "7/3/7/2\0\r\n"s,
     kTemplateLine,
     kTemplateLine,
     {"0", "0", "0"},
     {kKestrelLink, " 0", " 0", " 0"},
     "0",
     {{"Unknown Type", " 1", " 0", " 0"}},
     kZeroTotals},
    {"a binary row template keeps its NUL bytes around the filled slots in every row",
     "7/3/7/2\r\n",
     "\0\x01"s + kTemplateLine + "\0\xFF\r\n"s,
     "\0\x01"s + kTemplateLine + "\0\xC3\xBF"s,
     {"1", "0", "0"},
     {kKestrelLink, " 1", " 0", " 0"},
     "0",
     {{"Plasma", " 1", " 0", " 0"}},
     {"Total Kills / Deaths / Suicides:", " 1", " 0", " 0"}},
    {"a Windows-1252 row template reaches the page in UTF-8",
     "",
     "<tr><td>%1</td><td>%2 caf\xE9s</td><td>%3 \x80</td><td>%4</td></tr>\r\n",
     "<tr><td>%1</td><td>%2 caf\xC3\xA9s</td><td>%3 \xE2\x82\xAC</td><td>%4</td></tr>",
     {"0", "0", "0"},
     {kKestrelLink, " 0", " 0", " 0"},
     "0",
     {},
     kZeroTotals},
    {"a row template of invalid UTF-8 is read as Windows-1252 throughout, its UTF-8 letters "
     "included",
     "",
     "<tr><td>%1 caf\xC3\xA9 \xE9</td><td>%2</td><td>%3</td><td>%4</td></tr>\r\n",
     "<tr><td>%1 caf\xC3\x83\xC2\xA9 \xC3\xA9</td><td>%2</td><td>%3</td><td>%4</td></tr>",
     {"0", "0", "0"},
     {kKestrelLink, " 0", " 0", " 0"},
     "0",
     {},
     kZeroTotals},
    {"a Windows-1252 kill log is counted as the same log in UTF-8",
     "Drapeau captur\xE9 FlagCap\r\n7/3/7/2\r\n7/7/3/2\r\n",
     kTemplateLine,
     kTemplateLine,
     {"1", "1", "0"},
     {kKestrelLink, " 1", " 1", " 0"},
     "1",
     {kUnknownTypeZeroRow, {"Plasma", " 1", " 1", " 0"}},
     {"Total Kills / Deaths / Suicides:", " 1", " 1", " 0"}},
    {"an overlong UTF-8 form of the slash is no slash, so the item is no kill record",
     "7\xC0\xAF"
     "3\xC0\xAF"
     "7\xC0\xAF"
     "2\r\n",
     kTemplateLine,
     kTemplateLine,
     {"0", "0", "0"},
     {kKestrelLink, " 0", " 0", " 0"},
     "0",
     {kUnknownTypeZeroRow},
     kZeroTotals},
};

INSTANTIATE_TEST_SUITE_P(Bytes, HostileContentTest, ::testing::ValuesIn(kContentCases),
                         RowNameOfParam());

/// A search whose kill log or row template cannot be used, and the one message it ends with.
struct FailureCase {
    const char* name;
    std::string logPath;
    std::string templatePath;
    std::string logBytes;
    std::string title;
    std::string text;
    bool totalsShown;  ///< whether the failure comes after the scan, which shows its totals
};

/// A working folder holding an earlier settings file, a folder "folder", a row template of
/// 40,000 items and the kill log of each case.
class HostileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HostileFailureTest, TheSearchEndsWithOneClearMessageAndLeavesEveryFile) {
    const FailureCase& c = GetParam();
    SearchFolder search(c.logBytes);
    search.folder.write("FileInfo.zrk", kOldSettings);
    fs::create_directory(search.folder.path() / "folder");
    std::string manyItems;
    for (int item = 0; item < 40000; ++item) {
        manyItems += "<td>%2</td>\r\n";
    }
    search.folder.write("long.html", manyItems);
    search.window.setText(TextField::txtfile, c.logPath);
    search.window.setText(TextField::txthtml1, c.templatePath);
    const std::map<std::string, std::string> filesBefore = FilesIn(search.folder.path());

    const SearchOutcome outcome = cmdsearch_Click(search.window);

    const InMemoryWindow& window = search.window;
    const ShownMessage expected{c.text, c.title, MessageIcon::Stop};
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{expected});
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.failure->description, c.text);
    EXPECT_EQ(window.caption(TotalLabel::lblKills), c.totalsShown ? "1" : "");
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), c.totalsShown ? "0" : "");
    EXPECT_EQ(window.caption(TotalLabel::lblSuicides), c.totalsShown ? "0" : "");
    EXPECT_EQ(window.sSummaryRow(), "");
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
    EXPECT_EQ(FilesIn(search.folder.path()), filesBefore);
}

const FailureCase kFailureCases[] = {
    {"a binary kill log whose record is cut short names it with its NUL byte escaped", "log.txt",
     "row.html",
     "\x7f"
     "ELF\x02\x01\0\0\r\n7/\0\x01/7\r\n"s,
     "Error: 9",
     "Item 2 of the kill log (\"7/\\x00\\x01/7\") is a kill record with fewer than four fields.",
     false},
    {"a Windows-1252 kill log names its short record in UTF-8", "log.txt", "row.html",
     "FlagCap\r\n7/caf\xE9/7\r\n", "Error: 9",
     "Item 2 of the kill log (\"7/caf\xC3\xA9/7\") is a kill record with fewer than four fields.",
     false},
    {"a kill log of invalid UTF-8 names its short record as Windows-1252 text", "log.txt",
     "row.html", "7/\xC3\xA9/\xC3\r\n", "Error: 9",
     "Item 1 of the kill log (\"7/\xC3\x83\xC2\xA9/\xC3\x83\") is a kill record with fewer than "
     "four fields.",
     false},
    {"a kill log path that names a folder", "folder", "row.html", "", "Error: 75",
     "Path/File access error: the kill log \"folder\" is a folder, not a file.", false},
    {"an empty kill log path", "", "row.html", "", "Error: 52",
     "Bad file name: the kill log path is empty.", false},
    {"a kill log path in a folder that does not exist", "nofolder/log.txt", "row.html", "",
     "Error: 76",
     "Path not found: a folder of the kill log path \"nofolder/log.txt\" does not exist.", false},
    {"a row template path that names a folder", "log.txt", "folder", "7/3/7/2\r\n", "Error: 75",
     "Path/File access error: the row template \"folder\" is a folder, not a file.", true},
    {"an empty row template path", "log.txt", "", "7/3/7/2\r\n", "Error: 52",
     "Bad file name: the row template path is empty.", true},
    {"a row template path in a folder that does not exist", "log.txt", "nofolder/row.html",
     "7/3/7/2\r\n", "Error: 76",
     "Path not found: a folder of the row template path \"nofolder/row.html\" does not exist.",
     true},
    {"a row template of 40,000 items overflows its item count", "log.txt", "long.html",
     "7/3/7/2\r\n", "Error: 6", "Overflow: the row template has more than 32,767 items.", true},
};

INSTANTIATE_TEST_SUITE_P(Inputs, HostileFailureTest, ::testing::ValuesIn(kFailureCases),
                         RowNameOfParam());

/// A settings file found at start-up, the four fields the window then opens with, and the file
/// the next search saves from them.
struct StartCase {
    const char* name;
    std::string settingsBytes;
    std::array<std::string, 4> fields;  ///< txtfile, txthtml1, txtalias, txthtmlinfo
    std::string savedBytes;             ///< empty: the file gave no fields, so no search runs
};

constexpr std::array<TextField, 4> kSavedFields = {TextField::txtfile, TextField::txthtml1,
                                                   TextField::txtalias, TextField::txthtmlinfo};

void ExpectFields(const ClientWindow& window, const std::array<std::string, 4>& fields) {
    for (std::size_t i = 0; i < kSavedFields.size(); ++i) {
        EXPECT_EQ(window.text(kSavedFields[i]), fields[i]) << "field " << i;
    }
}

class HostileSettingsTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(HostileSettingsTest, TheWindowOpensWithWholeFieldsAndTheNextSearchSavesThemInUtf8) {
    const StartCase& c = GetParam();
    SearchFolder search("7/3/7/2\r\n");
    search.folder.write("FileInfo.zrk", c.settingsBytes);
    InMemoryWindow window;

    LoadSettings(window);

    ExpectFields(window, c.fields);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), c.settingsBytes);
    if (c.savedBytes.empty()) {
        return;
    }

    cmdsearch_Click(window);
    InMemoryWindow nextStart;
    LoadSettings(nextStart);

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), c.savedBytes);
    ExpectFields(nextStart, c.fields);
}

const StartCase kStartCases[] = {
    {"a quote left open in the last item runs to the end of the file, line end included",
     "\"log.txt\",\"row.html\",\"Kestrel\",\"<p><stats></p>\r\n",
     {"log.txt", "row.html", "Kestrel", "<p><stats></p>\r\n"},
     "\"log.txt\",\"row.html\",\"Kestrel\",\"<p><stats></p>\r\n\"\r\n"},
    {"a quote left open in the first item takes the whole file, which is then too short",
     "\"log.txt,row.html,Kestrel,<p><stats></p>\r\n",
     {std::string(kInitialLogPath), std::string(kInitialTemplatePath), std::string(kInitialAlias),
      std::string(kInitialPageText)},
     ""},
    {"a settings file in Windows-1252 opens with its letters in UTF-8",
     "\"log.txt\",\"row.html\",\"S\xE9gol\xE8ne\",\"R\xE9sum\xE9 <stats>\"\r\n",
     {"log.txt", "row.html", "S\xC3\xA9gol\xC3\xA8ne", "R\xC3\xA9sum\xC3\xA9 <stats>"},
     "\"log.txt\",\"row.html\",\"S\xC3\xA9gol\xC3\xA8ne\",\"R\xC3\xA9sum\xC3\xA9 <stats>\"\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileSettingsTest, ::testing::ValuesIn(kStartCases),
                         RowNameOfParam());

TEST(QuotedPageTest, APageOfDoubleQuotesSavedByASearchOpensAgainUnchanged) {
    // Quotes where a quoted item begins and ends, doubled, before a comma and a line end.
    const std::string page = "\"<stats>\" said \"\"he\"\",\r\n\"\r\n\"";
    SearchFolder search("7/3/7/2\r\n");
    search.window.setText(TextField::txthtmlinfo, page);

    cmdsearch_Click(search.window);
    InMemoryWindow nextStart;
    LoadSettings(nextStart);

    const std::string saved =
        "\"log.txt\",\"row.html\",\"Kestrel\",\"\"\"<stats>\"\" said \"\"\"\"he\"\"\"\",\r\n"
        "\"\"\r\n\"\"\"\r\n";
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), saved);
    ExpectFields(nextStart, {"log.txt", "row.html", "Kestrel", page});

    // Saved again by the next search, the file is the same to the byte.
    cmdsearch_Click(nextStart);
    EXPECT_EQ(nextStart.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), saved);
}

/// A settings file that a search cannot replace, and the message that says why.
struct SaveCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    /// The path the case makes read-only; a process that may write it anyway (root) cannot
    /// run the case. Empty when the case needs no permission bits.
    std::string readOnlyPath;
    std::string title;
    std::function<std::string(const TempFolder&)> text;
};

class HostileSaveTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(HostileSaveTest, TheFailedSaveIsShownAndHarmsNothing) {
    const SaveCase& c = GetParam();
    SearchFolder search("7/3/7/2\r\n");
    c.prepare(search.folder);
    if (!c.readOnlyPath.empty() && ::access(c.readOnlyPath.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this process writes files regardless of their permission bits";
    }
    const std::map<std::string, std::string> filesBefore = FilesIn(search.folder.path());

    const SearchOutcome outcome = cmdsearch_Click(search.window);

    const InMemoryWindow& window = search.window;
    const std::string text = c.text(search.folder);
    const ShownMessage expected{text, c.title, MessageIcon::Stop};
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{expected});
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.failure->description, text);
    // The steps before the save stand; the page keeps its marker and the search can run again.
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(window.sSummaryRow(), ExpectedSummaryRow(" 1", " 0", " 0"));
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
    EXPECT_EQ(FilesIn(search.folder.path()), filesBefore);
}

std::string PermissionDeniedText(const TempFolder& folder) {
    return "Permission denied: cannot write FileInfo.zrk in " + folder.path().string() + ".";
}

const SaveCase kSaveCases[] = {
    {"a folder in the settings file's place is left as it is, with what it holds",
     [](const TempFolder& folder) {
         fs::create_directory(folder.path() / "FileInfo.zrk");
         folder.write("FileInfo.zrk/keep.txt", "kept");
     },
     "", "Error: 75",
     [](const TempFolder&) {
         return "Path/File access error: the settings file \"FileInfo.zrk\" is a folder, not a "
                "file."s;
     }},
    {"a read-only settings file is not replaced",
     [](const TempFolder& folder) {
         folder.write("FileInfo.zrk", kOldSettings);
         fs::permissions(folder.path() / "FileInfo.zrk", fs::perms(0444));
     },
     "FileInfo.zrk", "Error: 70", PermissionDeniedText},
    {"a working folder without write access keeps its settings file",
     [](const TempFolder& folder) {
         folder.write("FileInfo.zrk", kOldSettings);
         fs::permissions(folder.path(), fs::perms(0555));
     },
     ".", "Error: 70", PermissionDeniedText},
};

INSTANTIATE_TEST_SUITE_P(Settings, HostileSaveTest, ::testing::ValuesIn(kSaveCases),
                         RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
