// Tests of zrk-stats run in-process: fields, overrides, outputs, errors and exit codes.
#include "cli/StatsTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "commands/InitialContents.h"
#include "commands/SearchCommand.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"
#include "text/Version.h"

namespace zrk {
namespace {

using testing::PrintTo;

namespace fs = std::filesystem;

// Two kills and a death of the local player, a suicide under code 99 and one under code 6,
// and one objective event.
constexpr std::string_view kLog =
    "7/3/7/2\r\n7/3/7/2\r\n7/7/3/5\r\n7/7/7/99\r\n7/7/7/6\r\nFlagCap\r\n";
// What `kLog` adds up to. Its "FlagCap" line is no kill record and changes none of these; it shows
// up in the page as the one capture.
constexpr std::string_view kLogTotals = "Kills: 2\nDeaths: 1\nSuicides: 2\n";
// The totals of an empty kill log. They tell a run that searched an empty file from one that
// searched `kLog`.
constexpr std::string_view kNoTotals = "Kills: 0\nDeaths: 0\nSuicides: 0\n";
constexpr std::string_view kRowTemplate = "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>";
// The row template filled for the two "7/3/7/2" records. Each number carries a leading space,
// which belongs to the expected bytes.
constexpr std::string_view kPlasmaRow = "<tr><td>Plasma</td><td> 2</td><td> 0</td><td> 0</td></tr>";
constexpr std::string_view kPage = "<p><stats></p>";

// The settings file line that holds these four fields.
std::string SettingsLine(std::string_view log, std::string_view rowTemplate, std::string_view alias,
                         std::string_view page) {
    // Builds the line by hand instead of calling the program's own writer, so a change in the
    // saved format makes the tests fail.
    std::string line;
    for (const std::string_view item : {log, rowTemplate, alias, page}) {
        // Only the first item goes without a comma. After it `line` holds at least its two quotes,
        // even for an empty item, so `line.empty()` is true just once. The items a, an empty one
        // and b give "a","","b". Items are copied as they stand, line breaks included.
        line += (line.empty() ? "\"" : ",\"") + std::string(item) + "\"";
    }
    return line + "\r\n";
}

// The page text the Search command itself leaves for these fields.
std::string PageOfSearch(std::string_view log, std::string_view rowTemplate, std::string_view alias,
                         std::string_view page) {
    // Runs the real command on a window held in memory, which gives the expected page without
    // repeating its layout here. Comparing with it shows that the tool passes the right fields and
    // adds nothing; what the page holds is checked separately against fixed text. The paths are
    // relative, so call it while the fixture's files are in place.
    InMemoryWindow window;
    window.setText(TextField::txtfile, std::string(log));
    window.setText(TextField::txthtml1, std::string(rowTemplate));
    window.setText(TextField::txtalias, std::string(alias));
    window.setText(TextField::txthtmlinfo, std::string(page));
    // Saving is off so that working out an expected page leaves FileInfo.zrk alone. Several tests
    // read that file after this call and must find what the tool left there.
    cmdsearch_Click(window, SearchOptions{.saveSettings = false});
    return window.text(TextField::txthtmlinfo);
}

// A working folder with a kill log "log.txt" and a row template "row.html".
class StatsToolTest : public ::testing::Test {
protected:
    // Writes no settings file and nothing under the initial paths, so a test that needs either
    // adds it before `Run`.
    StatsToolTest() {
        folder.write("log.txt", kLog);
        folder.write("row.html", kRowTemplate);
    }

    // The streams belong to the fixture and are not cleared here. A second call in one test would
    // append to the output of the first.
    int Run(const std::vector<std::string>& args) { return RunStatsTool(args, in, out, err); }

    // FileInfo.zrk is looked for in the working folder, which is why the fixture moves into
    // `folder` first.
    void WriteSettings(const std::string& line) { folder.write("FileInfo.zrk", line); }
    std::string Settings() const { return folder.read("FileInfo.zrk"); }
    bool Exists(std::string_view name) const { return fs::exists(folder.path() / name); }

    testing::TempFolder folder;
    // Must follow `folder`, whose path it takes. In reverse order of destruction the working
    // folder's guard is undone before the temporary folder goes.
    testing::ScopedWorkingFolder working{folder.path()};
    // Empty unless a test fills it, which it has to do before `Run`.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(StatsToolTest, TheFieldsComeFromTheSettingsFile) {
    WriteSettings(SettingsLine("log.txt", "row.html", "Kestrel", kPage));

    // No arguments at all, so each of the four fields can come only from the settings line.
    EXPECT_EQ(Run({}), kStatsToolSuccess);

    EXPECT_EQ(out.str(), PageOfSearch("log.txt", "row.html", "Kestrel", kPage));
    // Fixed text beside the comparison above: if the command itself changed, both sides of that
    // comparison would change together and still agree.
    EXPECT_TRUE(out.str().starts_with("<p><center>Total Number of Flap Captures: 1<br>"));
    EXPECT_NE(out.str().find(kPlasmaRow), std::string::npos);
    EXPECT_TRUE(out.str().ends_with("</center></h4></p>"));
    EXPECT_EQ(err.str(), kLogTotals);
    // The search saves its fields again. Unchanged fields must give the same line, quotes and CR
    // LF included.
    EXPECT_EQ(Settings(), SettingsLine("log.txt", "row.html", "Kestrel", kPage));
}

TEST_F(StatsToolTest, WithoutASettingsFileTheInitialContentsAreSearchedAndSaved) {
    // The initial fields are prompts for the user, yet the search takes them as paths. Files with
    // exactly those names let a run without settings succeed.
    folder.write(kInitialLogPath, kLog);
    folder.write(kInitialTemplatePath, kRowTemplate);

    EXPECT_EQ(Run({}), kStatsToolSuccess);

    EXPECT_EQ(out.str(),
              PageOfSearch(kInitialLogPath, kInitialTemplatePath, kInitialAlias, kInitialPageText));
    // The initial text mentions the marker within its own sentence, so the block lands there and
    // "<center>" follows the word "type".
    EXPECT_TRUE(out.str().starts_with(
        "Input your HTML code here, when you want to include your stats, type <center>"));
    EXPECT_EQ(err.str(), kLogTotals);
    // The saved line holds the page text from before the search, not the page with the block in
    // it.
    EXPECT_EQ(Settings(),
              SettingsLine(kInitialLogPath, kInitialTemplatePath, kInitialAlias, kInitialPageText));
}

TEST_F(StatsToolTest, AMissingKillLogFailsWithError53AndWritesNothing) {
    // Nothing was written under the initial log path, so the prompt text itself turns up in the
    // error as the missing file's name.
    EXPECT_EQ(Run({}), kStatsToolFailure);

    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "Error: 53: File not found: the kill log \"Location of TeskLogFile.txt\" does not "
              "exist.\n");
    // A failed search must not save its fields; otherwise this run would leave a settings file
    // holding only the prompts.
    EXPECT_FALSE(Exists("FileInfo.zrk"));
}

// One command line, the settings line it must leave behind, and the totals that show which kill
// log was searched.
struct OverrideCase {
    const char* name;
    std::vector<std::string> args;
    std::string savedLine;
    std::string_view totals;
};

// The settings file names an empty log, a bare template, the alias "Saved" and its own page;
// each option replaces one of the four, which the search then saves.
class StatsToolOverrideTest : public StatsToolTest,
                              public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(StatsToolOverrideTest, TheOptionReplacesItsField) {
    // The saved log is empty, so the totals reveal the source: all zero for saved.txt, 2, 1 and 2
    // for log.txt.
    folder.write("saved.txt", "");
    folder.write("saved.html", "<b>%1</b>");
    // The CR LF at the end must reach the saved line, which shows that the file is taken whole and
    // not trimmed.
    folder.write("page.html", "<u><stats></u>\r\n");
    WriteSettings(SettingsLine("saved.txt", "saved.html", "Saved", "<i><stats></i>"));

    EXPECT_EQ(Run(GetParam().args), kStatsToolSuccess);

    // The saved line shows all four fields at once, so an option that also disturbed a
    // neighbouring field would fail here.
    EXPECT_EQ(Settings(), GetParam().savedLine);
    EXPECT_EQ(err.str(), GetParam().totals);
}

// Each row spells out the full saved line, with the three fields its option must leave alone. For
// "--alias=a=b" the split is at the first equals sign, which gives the alias "a=b"; "--alias="
// gives an empty alias and does not fall back to "Saved".
const OverrideCase kOverrideCases[] = {
    {"--log PATH replaces the saved kill log path",
     {"--log", "log.txt"},
     SettingsLine("log.txt", "saved.html", "Saved", "<i><stats></i>"),
     kLogTotals},
    {"--log=PATH works as --log PATH",
     {"--log=log.txt"},
     SettingsLine("log.txt", "saved.html", "Saved", "<i><stats></i>"),
     kLogTotals},
    {"--template PATH replaces the saved template path",
     {"--template", "row.html"},
     SettingsLine("saved.txt", "row.html", "Saved", "<i><stats></i>"),
     kNoTotals},
    {"--template=PATH works as --template PATH",
     {"--template=row.html"},
     SettingsLine("saved.txt", "row.html", "Saved", "<i><stats></i>"),
     kNoTotals},
    {"--alias TEXT replaces the saved alias",
     {"--alias", "Kestrel"},
     SettingsLine("saved.txt", "saved.html", "Kestrel", "<i><stats></i>"),
     kNoTotals},
    {"--alias=TEXT keeps every equals sign after the first",
     {"--alias=a=b"},
     SettingsLine("saved.txt", "saved.html", "a=b", "<i><stats></i>"),
     kNoTotals},
    {"--alias= gives the empty alias",
     {"--alias="},
     SettingsLine("saved.txt", "saved.html", "", "<i><stats></i>"),
     kNoTotals},
    {"a value after its option is taken even when it begins with a dash",
     {"--alias", "--Kestrel"},
     SettingsLine("saved.txt", "saved.html", "--Kestrel", "<i><stats></i>"),
     kNoTotals},
    {"--page FILE replaces the saved page text with the whole file",
     {"--page", "page.html"},
     SettingsLine("saved.txt", "saved.html", "Saved", "<u><stats></u>\r\n"),
     kNoTotals},
    {"--page=FILE works as --page FILE",
     {"--page=page.html"},
     SettingsLine("saved.txt", "saved.html", "Saved", "<u><stats></u>\r\n"),
     kNoTotals},
    {"a repeated option keeps its last value",
     {"--alias", "First", "--alias", "Second"},
     SettingsLine("saved.txt", "saved.html", "Second", "<i><stats></i>"),
     kNoTotals},
    {"all four options together replace all four fields",
     {"--log", "log.txt", "--template", "row.html", "--alias", "Kestrel", "--page", "page.html"},
     SettingsLine("log.txt", "row.html", "Kestrel", "<u><stats></u>\r\n"),
     kLogTotals},
};

// `ValuesIn` reads the table while the program starts up, so the table must stay above this line;
// the same holds for the other tables below.
INSTANTIATE_TEST_SUITE_P(Options, StatsToolOverrideTest, ::testing::ValuesIn(kOverrideCases),
                         testing::RowNameOfParam());

TEST_F(StatsToolTest, NoSaveLeavesAnExistingSettingsFileAsItWas) {
    const std::string saved = SettingsLine("log.txt", "row.html", "Kestrel", kPage);
    WriteSettings(saved);

    // The alias differs from the saved one, so a save that happened anyway would change the file.
    EXPECT_EQ(Run({"--no-save", "--alias", "Other"}), kStatsToolSuccess);

    EXPECT_EQ(Settings(), saved);
    // The option still counts for this run: the expected page is searched with "Other", although
    // the file keeps "Kestrel".
    EXPECT_EQ(out.str(), PageOfSearch("log.txt", "row.html", "Other", kPage));
    EXPECT_EQ(err.str(), kLogTotals);
}

TEST_F(StatsToolTest, NoSaveCreatesNoSettingsFile) {
    // Starts without a settings file, where the test above starts with one: the switch must
    // prevent creating the file as well as rewriting it.
    EXPECT_EQ(Run({"--log", "log.txt", "--template", "row.html", "--no-save"}), kStatsToolSuccess);

    EXPECT_FALSE(Exists("FileInfo.zrk"));
    EXPECT_EQ(err.str(), kLogTotals);
}

// The same kind of bytes can arrive by either way in; `bytes` is what is read, `text` is the UTF-8
// expected in the page and in the settings.
struct PageSourceCase {
    const char* name;
    bool fromStandardInput;
    std::string bytes;
    std::string text;  // the page text the bytes decode to
};

class StatsToolPageSourceTest : public StatsToolTest,
                                public ::testing::WithParamInterface<PageSourceCase> {};

TEST_P(StatsToolPageSourceTest, ThePageIsReadWholeAndDecoded) {
    const PageSourceCase& page = GetParam();
    std::vector<std::string> args = {"--log", "log.txt", "--template", "row.html", "--page"};
    // A dash as the value of --page selects standard input. Otherwise the argument is the path
    // that `folder.write` returns.
    if (page.fromStandardInput) {
        in.str(page.bytes);
        args.push_back("-");
    } else {
        args.push_back(folder.write("page.txt", page.bytes));
    }

    EXPECT_EQ(Run(args), kStatsToolSuccess);

    // The expected page is made from the decoded text, so bytes passed through undecoded would
    // differ. No alias is given, hence the initial one.
    EXPECT_EQ(out.str(), PageOfSearch("log.txt", "row.html", kInitialAlias, page.text));
    EXPECT_EQ(Settings(), SettingsLine("log.txt", "row.html", kInitialAlias, page.text));
}

// In the Windows-1252 rows the byte E9 is followed by a comma, which cannot continue a UTF-8
// sequence, so the input is not valid UTF-8 and E9 becomes C3 A9. In the UTF-8 row the same letter
// stays C3 A9 and only the three bytes EF BB BF at the front are dropped.
const PageSourceCase kPageSourceCases[] = {
    {"standard input with Windows-1252 bytes is decoded to UTF-8", true,
     "caf\xE9, <stats>\r\nline two\r\n", "caf\xC3\xA9, <stats>\r\nline two\r\n"},
    {"a file with Windows-1252 bytes is decoded to UTF-8", false,
     "caf\xE9, <stats>\r\nline two\r\n", "caf\xC3\xA9, <stats>\r\nline two\r\n"},
    {"standard input in UTF-8 loses only its byte-order mark", true,
     "\xEF\xBB\xBF<p>caf\xC3\xA9 <stats></p>\n", "<p>caf\xC3\xA9 <stats></p>\n"},
    {"an empty standard input gives the empty page", true, "", ""},
    {"a page without the marker comes back unchanged", false, "<p>no block</p>", "<p>no block</p>"},
};

INSTANTIATE_TEST_SUITE_P(Sources, StatsToolPageSourceTest, ::testing::ValuesIn(kPageSourceCases),
                         testing::RowNameOfParam());

TEST_F(StatsToolTest, OutAndSummaryOutWriteTheirFilesInsteadOfStandardOutput) {
    in.str(std::string(kPage));

    // Uses both spellings, "--out page.out" and "--summary-out=summary.out", in one command line.
    EXPECT_EQ(Run({"--log", "log.txt", "--template", "row.html", "--alias", "Kestrel", "--page",
                   "-", "--out", "page.out", "--summary-out=summary.out"}),
              kStatsToolSuccess);

    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(folder.read("page.out"), PageOfSearch("log.txt", "row.html", "Kestrel", kPage));
    // The summary is the row template filled once more: %1 takes a link made from the alias, and
    // %2 to %4 take the numbers, each with its leading space. The file ends with the row, without
    // a line break.
    EXPECT_EQ(
        folder.read("summary.out"),
        "<tr><td><a href=Kestrel.html>Kestrel</a></td><td> 2</td><td> 1</td><td> 1</td></tr>");
    // The totals stay on standard error even when both results go to files.
    EXPECT_EQ(err.str(), kLogTotals);
}

TEST_F(StatsToolTest, OutReplacesAnEarlierFile) {
    // The old content is there to catch a write that does not truncate, which would leave its tail
    // behind the new page.
    folder.write("page.out", "an older and much longer page than the new one will be");
    in.str("<stats>");

    EXPECT_EQ(Run({"--log", "log.txt", "--template", "row.html", "--page", "-", "--out=page.out"}),
              kStatsToolSuccess);

    EXPECT_EQ(folder.read("page.out"),
              PageOfSearch("log.txt", "row.html", kInitialAlias, "<stats>"));
}

// A run that must stop before it changes any file, and the beginning of its error.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    std::string_view errorStart;  // how the one line on standard error begins
};

// A settings file the run must not rewrite, and earlier result files it must not touch.
class StatsToolFailureTest : public StatsToolTest,
                             public ::testing::WithParamInterface<FailureCase> {
protected:
    // Runs after the constructors, so `saved` and the base fixture's files already exist here.
    void SetUp() override {
        WriteSettings(saved);
        folder.write("page.out", "old page");
        folder.write("summary.out", "old summary");
        // A folder under a plain name, for the row that gives it as the page file.
        fs::create_directory(folder.path() / "folder");
        // The first record is whole and the second has three fields, so the error comes up after
        // the search has begun to count.
        folder.write("short.txt", "7/3/7/2\r\n12/3/12\r\n");
    }

    const std::string saved = SettingsLine("log.txt", "row.html", "Kestrel", kPage);
};

TEST_P(StatsToolFailureTest, TheRunFailsWithOneErrorLineAndLeavesEveryFile) {
    in.setstate(std::ios::badbit);  // only the case that reads standard input meets this

    EXPECT_EQ(Run(GetParam().args), kStatsToolFailure);

    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with(GetParam().errorStart)) << err.str();
    // The first line feed must also be the last character, which makes it exactly one line. Were
    // standard error empty, `find` would give npos and size() - 1 would wrap to the same value, so
    // the check above is the one that catches an empty stream.
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    // Each row passes the alias "Other", so a save before the failure would show up as a changed
    // line.
    EXPECT_EQ(Settings(), saved);
    EXPECT_EQ(folder.read("page.out"), "old page");
    EXPECT_EQ(folder.read("summary.out"), "old summary");
}

// The rows that fail in the search also name the two existing result files, to show that neither
// is opened for writing before the search has succeeded. The rows that fail on the page text end
// earlier, while the fields are still being gathered.
const FailureCase kFailureCases[] = {
    {"a missing kill log is reported with the name of the log",
     {"--log", "missing.txt", "--alias", "Other", "--out", "page.out", "--summary-out",
      "summary.out"},
     "Error: 53: File not found: the kill log \"missing.txt\" does not exist.\n"},
    {"a missing row template is reported with the name of the template",
     {"--template", "missing.html", "--alias", "Other", "--out", "page.out", "--summary-out",
      "summary.out"},
     "Error: 53: File not found: the row template \"missing.html\" does not exist.\n"},
    {"a kill record of three fields ends the search with error 9",
     {"--log", "short.txt", "--alias", "Other", "--out", "page.out", "--summary-out",
      "summary.out"},
     "Error: 9: "},
    {"a page file that does not exist stops the run before the search",
     {"--page", "missing.html", "--alias", "Other"},
     "Error: 53: "},
    {"a page file that is a folder stops the run before the search",
     {"--page", "folder", "--alias", "Other"},
     "Error: 75: "},
    {"a standard input that cannot be read stops the run before the search",
     {"--page", "-", "--alias", "Other"},
     "Error: 75: Path/File access error: cannot read the page text from standard input.\n"},
};

INSTANTIATE_TEST_SUITE_P(Failures, StatsToolFailureTest, ::testing::ValuesIn(kFailureCases),
                         testing::RowNameOfParam());

// Here the search succeeds and writing a result fails, unlike the cases above.
struct WriteFailureCase {
    const char* name;
    std::vector<std::string> args;
    std::string_view errorStart;
};

class StatsToolWriteFailureTest : public StatsToolTest,
                                  public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(StatsToolWriteFailureTest, TheFailedFileIsReportedAndNothingGoesToStandardOutput) {
    fs::create_directory(folder.path() / "folder");
    std::vector<std::string> args = {"--log", "log.txt", "--template", "row.html"};
    // The case's arguments follow the common ones, so every row searches the same log and
    // template.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());

    EXPECT_EQ(Run(args), kStatsToolFailure);

    // The --summary-out row gives no --out, so its page would go to standard output. That it stays
    // empty shows the summary file is written before the page is printed.
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with(GetParam().errorStart)) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    // Matters for the row that names a folder for --out and a usable summary.out: once the page
    // file fails, the summary is not written either.
    EXPECT_FALSE(Exists("summary.out"));
}

// The numbers tell the causes apart: 76 for a missing parent folder, 75 for a name that is a
// folder, 52 for an empty name. "--out=" therefore counts as given and does not fall back to
// standard output.
const WriteFailureCase kWriteFailureCases[] = {
    {"--out in a folder that does not exist", {"--out", "nofolder/page.out"}, "Error: 76: "},
    {"--out naming a folder", {"--out", "folder", "--summary-out", "summary.out"}, "Error: 75: "},
    {"--summary-out in a folder that does not exist",
     {"--summary-out", "nofolder/summary.out"},
     "Error: 76: "},
    {"--out with an empty name", {"--out="}, "Error: 52: "},
};

INSTANTIATE_TEST_SUITE_P(Outputs, StatsToolWriteFailureTest,
                         ::testing::ValuesIn(kWriteFailureCases), testing::RowNameOfParam());

TEST_F(StatsToolTest, AStandardOutputThatFailsIsAnError) {
    // With badbit set, each insertion into the stream fails and writes nothing, so the tool can
    // notice the failure only from the stream's state.
    out.setstate(std::ios::badbit);

    EXPECT_EQ(Run({"--log", "log.txt", "--template", "row.html"}), kStatsToolFailure);

    // An exact comparison: the totals must not appear when the page could not be delivered.
    EXPECT_EQ(err.str(),
              "Error: 75: Path/File access error: cannot write the page to standard output.\n");
}

// A refused command line and the complete first line of the complaint, without its line feed.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string_view firstLine;
};

class StatsToolUsageTest : public StatsToolTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(StatsToolUsageTest, TheCommandLineIsRefusedWithExitCode2AndNoSearch) {
    const std::string saved = SettingsLine("log.txt", "row.html", "Kestrel", kPage);
    // The settings name files that exist, so a search started by mistake would succeed and print a
    // page instead of failing for some other reason.
    WriteSettings(saved);

    EXPECT_EQ(Run(GetParam().args), kStatsToolUsageError);

    EXPECT_EQ(out.str(), "");
    // The line feed and the usage text are part of the prefix, so the first line has to match to
    // its end and not only in its beginning.
    EXPECT_TRUE(err.str().starts_with(std::string(GetParam().firstLine) + "\nUsage: zrk-stats "))
        << err.str();
    EXPECT_EQ(Settings(), saved);
}

// Some rows fix the order of the checks. "--help --bogus" is refused, so the whole line is parsed
// before help is given. "--alias K --log" fails because nothing follows --log. The host "h" is
// never contacted, since the bad port or number of seconds is refused first. Ports run from 1 to
// 65535, so 65536 is the first value beyond the range.
const UsageCase kUsageCases[] = {
    {"an unknown option", {"--verbose"}, "zrk-stats: unknown option --verbose"},
    {"an unknown option with a value", {"--colour=red"}, "zrk-stats: unknown option --colour"},
    {"a single-dash option", {"-h"}, "zrk-stats: unknown option -h"},
    {"an option without its value at the end",
     {"--alias", "K", "--log"},
     "zrk-stats: option --log needs a value"},
    {"a switch given a value", {"--no-save=yes"}, "zrk-stats: option --no-save takes no value"},
    {"a stray argument", {"log.txt"}, "zrk-stats: unexpected argument \"log.txt\""},
    {"a lone dash outside --page", {"--alias", "K", "-"}, "zrk-stats: unexpected argument \"-\""},
    {"an unknown option after --help", {"--help", "--bogus"}, "zrk-stats: unknown option --bogus"},
    {"--send without its host", {"--send"}, "zrk-stats: option --send needs a value"},
    {"a password on the command line is not taken",
     {"--send", "127.0.0.1", "--password", "s3cret"},
     "zrk-stats: unknown option --password"},
    {"--port without --send", {"--port", "5000"}, "zrk-stats: --port requires --send"},
    {"--password-file without --send",
     {"--password-file", "pw.txt"},
     "zrk-stats: --password-file requires --send"},
    {"a port beyond 65535",
     {"--send", "h", "--port", "65536"},
     "zrk-stats: --port: the port must be a whole number from 1 to 65535, not \"65536\""},
    {"a port that is not a whole number",
     {"--send", "h", "--port=34.12"},
     "zrk-stats: --port: the port must be a whole number from 1 to 65535, not \"34.12\""},
    {"a connect timeout that is no number",
     {"--send", "h", "--connect-timeout", "soon"},
     "zrk-stats: --connect-timeout: the seconds must be a number from 0 to 86400, not \"soon\""},
    {"a negative wait",
     {"--send", "h", "--wait", "-1"},
     "zrk-stats: --wait: the seconds must be a number from 0 to 86400, not \"-1\""},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, StatsToolUsageTest, ::testing::ValuesIn(kUsageCases),
                         testing::RowNameOfParam());

TEST_F(StatsToolTest, HelpPrintsTheUsageOfEveryOptionAndRunsNoSearch) {
    WriteSettings(SettingsLine("log.txt", "row.html", "Kestrel", kPage));

    // "--alias Other" comes before --help, so a search run in spite of it would save a changed
    // alias, which the last check would find.
    EXPECT_EQ(Run({"--alias", "Other", "--help"}), kStatsToolSuccess);

    EXPECT_TRUE(out.str().starts_with("Usage: zrk-stats ")) << out.str();
    // Each entry carries its placeholder, as in "--port N", so the usage must show the kind of
    // value too. A new option needs its entry here, because the loop looks only for the ones
    // listed.
    for (const char* option :
         {"--log PATH", "--template PATH", "--alias TEXT", "--page FILE", "--out FILE",
          "--summary-out FILE", "--no-save", "--send HOST", "--port N", "--password-file FILE",
          "--connect-timeout SECONDS", "--wait SECONDS", "ZRK_PASSWORD", "--help", "--version"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
    // Help that was asked for belongs to standard output alone; usage errors print the usage text
    // on standard error.
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Settings(), SettingsLine("log.txt", "row.html", "Kestrel", kPage));
}

TEST_F(StatsToolTest, VersionPrintsTheProgramVersion) {
    EXPECT_EQ(Run({"--version"}), kStatsToolSuccess);

    EXPECT_EQ(out.str(), "zrk-stats " + std::string(kVersion) + "\n");
    EXPECT_EQ(err.str(), "");
    // The folder holds no settings file beforehand, so a search that saved its fields would be
    // noticed here.
    EXPECT_FALSE(Exists("FileInfo.zrk"));
}

}  // namespace
}  // namespace zrk
