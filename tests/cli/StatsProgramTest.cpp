// Tests of the built zrk-stats program: its exit codes and its streams as a script sees them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"
#include "text/Version.h"

extern char** environ;

namespace zrk {
namespace {

using testing::PrintTo;

// What one run of the program gave: its exit code (-1 when a signal ended it) and its streams.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs zrk-stats with `args` in the working folder, its standard input holding `in`. Its
// standard output goes to `outPath`, or when that is empty to a file in `streams` that is read
// back; its standard error always goes to `streams`.
ProgramRun RunProgram(const std::vector<std::string>& args, std::string_view in,
                      const testing::TempFolder& streams, const std::string& outPath = "") {
    const std::string inPath = streams.write("stdin", in);
    const std::string stdoutPath = outPath.empty() ? streams.file("stdout") : outPath;
    const std::string errPath = streams.file("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    std::string program = ZRK_STATS_PATH;
    std::vector<std::string> words = args;
    std::vector<char*> argv = {program.data()};
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    if (outPath.empty()) {
        run.out = streams.read("stdout");
    }
    run.err = streams.read("stderr");
    return run;
}

constexpr std::string_view kLog = "7/3/7/2\r\n7/7/3/5\r\n7/7/7/99\r\n";
constexpr std::string_view kRowTemplate = "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>";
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
    testing::ScopedWorkingFolder working{work.path()};
};

class StatsProgramRunTest : public StatsProgramTest,
                            public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(StatsProgramRunTest, TheProgramGivesItsExitCodeAndStreams) {
    const ProgramCase& c = GetParam();

    const ProgramRun run = RunProgram(c.args, c.in, streams);

    EXPECT_EQ(run.exitCode, c.exitCode);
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

INSTANTIATE_TEST_SUITE_P(Runs, StatsProgramRunTest, ::testing::ValuesIn(kProgramCases),
                         testing::RowNameOfParam());

TEST_F(StatsProgramTest, ThePageBytesPassThroughUnchanged) {
    // Lone CRs, lone LFs, CR LF pairs, tabs and UTF-8 letters come out as they went in.
    const std::string page = "a\rb\nc\r\n\xC3\xA9\t<stats>\n";
    work.write("page.txt", page);

    const ProgramRun piped = RunProgram(WithFields({"--page", "-"}), page, streams);
    const ProgramRun filed =
        RunProgram(WithFields({"--page", "page.txt", "--out", "page.out"}), "", streams);

    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_TRUE(piped.out.starts_with("a\rb\nc\r\n\xC3\xA9\t<center>")) << piped.out;
    EXPECT_TRUE(piped.out.ends_with("</center></h4>\n")) << piped.out;
    EXPECT_EQ(filed.exitCode, 0);
    EXPECT_EQ(work.read("page.out"), piped.out);
}

TEST_F(StatsProgramTest, AFullStandardOutputIsAnError) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }

    const ProgramRun run = RunProgram(kFields, "", streams, "/dev/full");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Error: 75: Path/File access error: cannot write the page to standard output.\n");
}

}  // namespace
}  // namespace zrk
