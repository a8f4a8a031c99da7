// Tests of the built zrk-stats program: its exit codes and its streams as a script sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"
#include "text/Version.h"

namespace zrk {
namespace {

using testing::PrintTo;
using testing::ProgramRun;
using testing::RunProgram;

// The three records count as one kill, one death and one suicide, in that order.
constexpr std::string_view kLog = "7/3/7/2\r\n7/7/3/5\r\n7/7/7/99\r\n";
constexpr std::string_view kRowTemplate = "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>";
// Only the log and the template are given. `kProgramCases` is built from this vector while the
// program starts up, so it must stay defined above that table.
const std::vector<std::string> kFields = {"--log", "log.txt", "--template", "row.html"};

struct ProgramCase {
    const char* name;
    std::vector<std::string> args;
    std::string in;
    int exitCode;
    std::string outStart;  // how standard output begins; empty: nothing is written there
    std::string err;       // the whole of standard error, or how it begins when `errIsStart`
    bool errIsStart;
};

// The program runs in a folder with a kill log and a template; its streams go to another one.
class StatsProgramTest : public ::testing::Test {
protected:
    StatsProgramTest() {
        work.write("log.txt", kLog);
        work.write("row.html", kRowTemplate);
    }

    testing::TempFolder work;
    testing::TempFolder streams;
    // Takes its path from `work`, so it must be declared after it. The relative names in the
    // arguments, such as "log.txt", resolve through it.
    testing::ScopedWorkingFolder working{work.path()};
};

class StatsProgramRunTest : public StatsProgramTest,
                            public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(StatsProgramRunTest, TheProgramGivesItsExitCodeAndStreams) {
    const ProgramCase& c = GetParam();

    const ProgramRun run = RunProgram(c.args, c.in, streams);

    EXPECT_EQ(run.exitCode, c.exitCode);
    // Every string starts with the empty string, so a prefix check would pass whatever was
    // printed. An empty `outStart` is therefore compared exactly.
    if (c.outStart.empty()) {
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_TRUE(run.out.starts_with(c.outStart)) << run.out;
    }
    if (c.errIsStart) {
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    } else {
        EXPECT_EQ(run.err, c.err);
    }
}

std::vector<std::string> WithFields(std::vector<std::string> args) {
    args.insert(args.begin(), kFields.begin(), kFields.end());
    return args;
}

const ProgramCase kProgramCases[] = {
    {"a completed search prints the page and the totals", WithFields({"--page", "-"}),
     "<p><stats></p>\r\n", 0, "<p><center>Total Number of Flap Captures: 0<br>",
     "Kills: 1\nDeaths: 1\nSuicides: 1\n", false},
    {"a missing kill log fails with error 53",
     {"--log", "missing.txt"},
     "",
     1,
     "",
     "Error: 53: File not found: the kill log \"missing.txt\" does not exist.\n",
     false},
    {"an unknown option is a usage error",
     {"--bogus"},
     "",
     2,
     "",
     "zrk-stats: unknown option --bogus\nUsage: zrk-stats ",
     true},
    {"a stray argument is a usage error", WithFields({"extra"}), "", 2, "",
     "zrk-stats: unexpected argument \"extra\"\nUsage: zrk-stats ", true},
    {"help goes to standard output", {"--help"}, "", 0, "Usage: zrk-stats ", "", false},
    {"the version goes to standard output",
     {"--version"},
     "",
     0,
     "zrk-stats " + std::string(kVersion) + "\n",
     "",
     false},
};

// `ValuesIn` reads the table during start-up, so the table has to be defined above this line.
INSTANTIATE_TEST_SUITE_P(Runs, StatsProgramRunTest, ::testing::ValuesIn(kProgramCases),
                         testing::RowNameOfParam());

TEST_F(StatsProgramTest, ThePageBytesPassThroughUnchanged) {
    // Lone CRs, lone LFs, CR LF pairs, tabs and UTF-8 letters come out as they went in.
    const std::string page = "a\rb\nc\r\n\xC3\xA9\t<stats>\n";
    work.write("page.txt", page);

    // The same bytes go in twice, once through standard input and once from a file, to cover both
    // ways in and both ways out.
    const ProgramRun piped = RunProgram(WithFields({"--page", "-"}), page, streams);
    // "page.out" is a relative name, so it lands in `work`, while the captured streams go to
    // `streams`.
    const ProgramRun filed =
        RunProgram(WithFields({"--page", "page.txt", "--out", "page.out"}), "", streams);

    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_TRUE(piped.out.starts_with("a\rb\nc\r\n\xC3\xA9\t<center>")) << piped.out;
    // The block takes the place of the marker alone; the line feed that followed "<stats>" is
    // still the last byte.
    EXPECT_TRUE(piped.out.ends_with("</center></h4>\n")) << piped.out;
    EXPECT_EQ(filed.exitCode, 0);
    // The piped output was checked above, so equality carries those checks over to the file.
    EXPECT_EQ(work.read("page.out"), piped.out);
}

TEST_F(StatsProgramTest, AFullStandardOutputIsAnError) {
    // /dev/full is a Linux device on which each write fails for lack of space. Systems without it
    // skip the test.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }

    // The last argument names the target of standard output in place of a captured file.
    const ProgramRun run = RunProgram(kFields, "", streams, "/dev/full");

    EXPECT_EQ(run.exitCode, 1);
    // The whole of standard error is compared, so this also shows that no totals are printed when
    // the page cannot be written.
    EXPECT_EQ(run.err,
              "Error: 75: Path/File access error: cannot write the page to standard output.\n");
}

}  // namespace
}  // namespace zrk
