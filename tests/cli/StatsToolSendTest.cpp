// zrk-stats --send run in-process against a server on 127.0.0.1: the password sources, the
// bytes on the wire, a refused connection and the replies of the server.
#include <QHostInfo>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/StatsTool.h"
#include "tests/cli/ScopedEnvironmentVariable.h"
#include "tests/net/EventLoop.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

using zrk::testing::PrintTo;

constexpr std::string_view kTotals = "Kills: 1\nDeaths: 0\nSuicides: 0\n";
constexpr std::string_view kSummaryRow = "<a href=Kestrel.html>Kestrel</a>| 1| 0| 0";

std::string OriginComment() {
    return "<!---------- Recived from IP: 127.0.0.1 with Hostname: " +
           QHostInfo::localHostName().toStdString() + " ---------->";
}

// A working folder with a kill log of one kill and a row template of the four slots, a server
// on 127.0.0.1, and no password in the environment.
class StatsToolSendTest : public ::testing::Test {
protected:
    StatsToolSendTest() {
        folder.write("log.txt", "7/3/7/2\r\n");
        folder.write("row.html", "%1|%2|%3|%4");
        in.str("<p><stats></p>");
    }

    /// Runs the tool on the folder's files and the page "<p><stats></p>" from standard
    /// input, sending to `port`, with `more` arguments after those.
    int RunSend(int port, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--log",
                                         "log.txt",
                                         "--template",
                                         "row.html",
                                         "--alias",
                                         "Kestrel",
                                         "--page",
                                         "-",
                                         "--no-save",
                                         "--send",
                                         "127.0.0.1",
                                         "--port",
                                         std::to_string(port)};
        args.insert(args.end(), more.begin(), more.end());
        return RunStatsTool(args, in, out, err);
    }

    /// The submission the server must get with `password`: the page is the one the tool
    /// printed, behind the origin comment.
    std::string Submission(const std::string& password) const {
        return password + "7|~Kestrel7|~" + std::string(kSummaryRow) + "7|~" + OriginComment() +
               out.str();
    }

    TempFolder folder;
    ScopedWorkingFolder working{folder.path()};
    ScopedEnvironmentVariable passwordVariable{"ZRK_PASSWORD", std::nullopt};
    LoopbackServer server;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
};

struct PasswordCase {
    const char* name;
    std::optional<std::string> fileBytes;    // the bytes of --password-file, when given
    std::optional<std::string> environment;  // ZRK_PASSWORD, when set
    std::string sent;                        // the password on the wire
};

class StatsToolPasswordTest : public StatsToolSendTest,
                              public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(StatsToolPasswordTest, TheSubmissionCarriesThePasswordAndThePageBehindTheOriginComment) {
    const PasswordCase& c = GetParam();
    passwordVariable.set(c.environment);
    std::vector<std::string> more = {"--wait", "0"};
    if (c.fileBytes) {
        more.insert(more.end(), {"--password-file", folder.write("pw.txt", *c.fileBytes)});
    }

    EXPECT_EQ(RunSend(server.port(), more), kStatsToolSuccess);

    // The tool's connection goes with the run, so the server holds everything once it closes.
    ASSERT_TRUE(server.waitForPeerClosed());
    EXPECT_EQ(server.received(), Submission(c.sent));
    EXPECT_TRUE(out.str().starts_with("<p><center>Total Number of Flap Captures: 0<br>"))
        << out.str();
    EXPECT_EQ(err.str(), kTotals);
}

const PasswordCase kPasswordCases[] = {
    {"ZRK_PASSWORD is sent as it stands", std::nullopt, "s3cret p\xC3\xA4ss", "s3cret p\xC3\xA4ss"},
    {"an empty ZRK_PASSWORD sends the empty password", std::nullopt, "", ""},
    {"the first line of the password file is sent without its CR LF", "s3cret\r\nnext\r\n",
     std::nullopt, "s3cret"},
    {"a password file with LF line ends gives its first line", "s3cret\nnext\n", std::nullopt,
     "s3cret"},
    {"a password file without a line end is the password whole", "s3 cret ", std::nullopt,
     "s3 cret "},
    {"a password file in Windows-1252 is sent in UTF-8", "p\xE4ss\r\n", std::nullopt,
     "p\xC3\xA4ss"},
    {"an empty password file sends the empty password", "", std::nullopt, ""},
    {"the password file comes before the environment", "from file\n", "from environment",
     "from file"},
};

INSTANTIATE_TEST_SUITE_P(Sources, StatsToolPasswordTest, ::testing::ValuesIn(kPasswordCases),
                         RowNameOfParam());

TEST_F(StatsToolSendTest, WithoutAPasswordTheRunIsAUsageErrorThatSaysHowToGiveOne) {
    EXPECT_EQ(RunSend(server.port()), kStatsToolUsageError);

    EXPECT_TRUE(err.str().starts_with(
        "zrk-stats: --send needs a password: put it in the first line of a file named by "
        "--password-file FILE, or in the environment variable ZRK_PASSWORD; the command line "
        "takes none\nUsage: zrk-stats "))
        << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(StatsToolSendTest, APasswordFileThatCannotBeReadStopsTheRunBeforeTheSearch) {
    EXPECT_EQ(RunSend(server.port(), {"--password-file", "missing.txt"}), kStatsToolFailure);

    EXPECT_EQ(err.str(),
              "Error: 53: File not found: the password file \"missing.txt\" does not exist.\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(StatsToolSendTest, AFailedSearchSubmitsNothing) {
    passwordVariable.set("pw");

    EXPECT_EQ(RunSend(server.port(), {"--log", "missing.txt"}), kStatsToolFailure);

    EXPECT_EQ(err.str(),
              "Error: 53: File not found: the kill log \"missing.txt\" does not exist.\n");
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(StatsToolSendTest, ARefusedConnectionIsReportedInTheWindowsWordsWithExitStatus3) {
    passwordVariable.set("pw");

    EXPECT_EQ(RunSend(RefusedPort()), kStatsToolSubmissionFailure);

    EXPECT_EQ(err.str(), std::string(kTotals) +
                             "WinSock is not ready to send data. State = 9\n"
                             "WinSock encountered an error. Please re-connect to server\n");
    // The page is the search's result, written whether or not the submission goes out.
    EXPECT_TRUE(out.str().starts_with("<p><center>")) << out.str();
}

TEST_F(StatsToolSendTest, EachReplyOfTheServerShowsInformationRecieved) {
    passwordVariable.set("pw");
    server.replyAndCloseAt("</p>", "OK");

    // The server closes after its reply, which ends the wait long before its limit.
    EXPECT_EQ(RunSend(server.port(), {"--wait", "60"}), kStatsToolSuccess);

    EXPECT_EQ(err.str(), std::string(kTotals) + "Information Recieved\n");
    EXPECT_EQ(server.received(), Submission("pw"));
}

TEST_F(StatsToolSendTest, AServerThatTakesNothingFailsTheSubmissionInsteadOfHoldingTheTool) {
    passwordVariable.set("pw");
    // Far more than the system's buffers on both ends hold.
    in.str(std::string(32 * 1024 * 1024, 'x'));
    server.holdReading();

    EXPECT_EQ(RunSend(server.port(), {"--connect-timeout", "0.5"}), kStatsToolSubmissionFailure);

    const std::string stall = "zrk-stats: the server took no data for 0.5 seconds; ";
    ASSERT_TRUE(err.str().starts_with(std::string(kTotals) + stall)) << err.str();
    EXPECT_TRUE(err.str().ends_with(" bytes of the submission were not sent\n")) << err.str();
}

}  // namespace
}  // namespace zrk::testing
