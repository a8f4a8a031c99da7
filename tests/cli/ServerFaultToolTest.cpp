// zrk-stats --send against servers on 127.0.0.1 that misbehave: one that closes at once, one
// that floods the tool with data, one that never reads, and a name that does not resolve; run
// in-process and as the built program.
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/StatsSubmission.h"
#include "cli/StatsTool.h"
#include "commands/InMemoryWindow.h"
#include "net/QtTcpClient.h"
#include "tests/cli/ProgramRun.h"
#include "tests/cli/ScopedEnvironmentVariable.h"
#include "tests/net/EventLoop.h"
#include "tests/net/FaultServer.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

using namespace std::chrono_literals;
using zrk::testing::PrintTo;

constexpr std::string_view kTotals = "Kills: 1\nDeaths: 0\nSuicides: 0\n";
constexpr std::int64_t kFloodBytes = 50 * 1024 * 1024;

// Runs the test's event loop for a moment, so that its server answers the program.
void ServeAWhile() {
    SpinUntil([] { return false; }, 10ms);
}

/// Whether `messages` is one or more lines of "Information Recieved" and nothing else.
bool OnlyAcknowledgements(std::string_view messages) {
    constexpr std::string_view kLine = "Information Recieved\n";
    if (messages.empty()) {
        return false;
    }
    for (; !messages.empty(); messages.remove_prefix(kLine.size())) {
        if (!messages.starts_with(kLine)) {
            return false;
        }
    }
    return true;
}

/// Whether `messages` says that a server that closed at once did not take the submission.
/// Which words it takes depends on when the close reached the tool: before Send Data (the
/// window's state 8), while the submission was being written, or after it was handed over.
bool SaysTheServerClosed(std::string_view messages) {
    return messages == "WinSock is not ready to send data. State = 8\n" ||
           (messages.starts_with("zrk-stats: the connection ended with ") &&
            messages.ends_with(" bytes of the submission not yet sent\n")) ||
           messages ==
               "zrk-stats: the server closed the connection without a reply, so it may not have "
               "taken the submission\n";
}

/// Whether `messages` says that the server took nothing for the one second it was given.
bool SaysTheServerTookNothing(std::string_view messages) {
    return messages.starts_with("zrk-stats: the server took no data for 1 seconds; ") &&
           messages.ends_with(" bytes of the submission were not sent\n");
}

/// Whether `messages` are the window's words for a connection that failed.
bool SaysTheConnectionFailed(std::string_view messages) {
    return messages ==
           "WinSock is not ready to send data. State = 9\n"
           "WinSock encountered an error. Please re-connect to server\n";
}

// A working folder with a kill log of one kill and a row template, and a password in the
// environment.
class ServerFaultToolTest : public ::testing::Test {
protected:
    ServerFaultToolTest() {
        EnsureApplication();
        work.write("log.txt", "7/3/7/2\r\n");
        work.write("row.html", "%1|%2|%3|%4");
    }

    /// The arguments that search the folder's files with the page from standard input and
    /// send it to `host` at `port`, followed by `more`.
    static std::vector<std::string> SendArguments(const std::string& host, int port,
                                                  const std::vector<std::string>& more) {
        std::vector<std::string> args = {"--log",  "log.txt", "--template",        "row.html",
                                         "--page", "-",       "--no-save",         "--send",
                                         host,     "--port",  std::to_string(port)};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    /// The messages of a run after the totals, which every run that searched prints first;
    /// fails the test when they are not there.
    static std::string MessagesAfterTotals(const std::string& err) {
        EXPECT_TRUE(err.starts_with(kTotals)) << err;
        return err.starts_with(kTotals) ? err.substr(kTotals.size()) : err;
    }

    TempFolder work;
    TempFolder streams;
    ScopedWorkingFolder working{work.path()};
    ScopedEnvironmentVariable passwordVariable{"ZRK_PASSWORD", "s3cret"};
};

struct FailedSubmissionCase {
    const char* name;
    ServerFault fault;
    std::string host;
    std::size_t pageBytes;  // the page's size on standard input
    std::vector<std::string> more;
    bool (*told)(std::string_view messages);
};

class FailedSubmissionProgramTest : public ServerFaultToolTest,
                                    public ::testing::WithParamInterface<FailedSubmissionCase> {};

TEST_P(FailedSubmissionProgramTest, EndsWithinItsTimeoutsWithAClearMessageAndExitStatus3) {
    const FailedSubmissionCase& c = GetParam();
    const FaultServer server(c.fault);
    std::string page = "<p><stats></p>";
    page.resize(std::max(page.size(), c.pageBytes), 'x');

    const ProgramRun run =
        RunProgram(SendArguments(c.host, server.port(), c.more), page, streams, "", ServeAWhile);

    EXPECT_EQ(run.exitCode, kStatsToolSubmissionFailure) << run.err;
    EXPECT_TRUE(c.told(MessagesAfterTotals(run.err))) << run.err;
}

const FailedSubmissionCase kFailedSubmissionCases[] = {
    {"a server that closes at once",
     ServerFault::CloseAtOnce,
     "127.0.0.1",
     0,
     {"--wait", "60"},
     SaysTheServerClosed},
    {"a server that never reads a page of 20 MB",
     ServerFault::ReadNothing,
     "127.0.0.1",
     20 * 1024 * 1024,
     {"--connect-timeout", "1"},
     SaysTheServerTookNothing},
    {"an address that does not resolve",
     ServerFault::Refuse,
     "host.invalid",
     0,
     {},
     SaysTheConnectionFailed},
};

INSTANTIATE_TEST_SUITE_P(Faults, FailedSubmissionProgramTest,
                         ::testing::ValuesIn(kFailedSubmissionCases), RowNameOfParam());

TEST_F(ServerFaultToolTest, AServerThatClosesAtOnceFailsTheSubmissionInProcessToo) {
    const FaultServer server(ServerFault::CloseAtOnce);
    std::istringstream in("<p><stats></p>");
    std::ostringstream out;
    std::ostringstream err;

    // The server and the tool share the test's event loop, so the close reaches the tool at
    // other moments than it reaches a program.
    EXPECT_EQ(
        RunStatsTool(SendArguments("127.0.0.1", server.port(), {"--wait", "60"}), in, out, err),
        kStatsToolSubmissionFailure);

    EXPECT_TRUE(SaysTheServerClosed(MessagesAfterTotals(err.str()))) << err.str();
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ServerFaultToolTest, AnAddressThatDoesNotResolveIsReportedInTheWindowsWords) {
    std::istringstream in("<p><stats></p>");
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(RunStatsTool(SendArguments("host.invalid", 3412, {}), in, out, err),
              kStatsToolSubmissionFailure);

    EXPECT_TRUE(SaysTheConnectionFailed(MessagesAfterTotals(err.str()))) << err.str();
    EXPECT_TRUE(out.str().starts_with("<p><center>")) << out.str();
}

TEST_F(ServerFaultToolTest, AFloodOfFiftyMegabytesIsAcknowledgedAndNotKept) {
    const FaultServer server(ServerFault::Flood, kFloodBytes);
    QtTcpClient client;
    InMemoryWindow window(client);
    window.setText(TextField::txtip, "127.0.0.1");
    // Looks at the client's store for GetData while the submission runs its event loop.
    std::size_t mostWaiting = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &sampler,
                     [&] { mostWaiting = std::max(mostWaiting, client.waitingBytes()); });
    sampler.start(1);
    std::ostringstream err;
    QElapsedTimer clock;
    clock.start();

    const int status =
        SubmitPage(window, client, {.port = server.port(), .connectTimeout = 10s, .wait = 1s}, err);

    EXPECT_EQ(status, kStatsToolSuccess) << err.str();
    // The server keeps the connection open, so the tool waits for replies until its limit
    // and no longer, however much comes meanwhile.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(OnlyAcknowledgements(err.str())) << err.str().substr(0, 200);
    EXPECT_GT(client.bytesArrived(), 0);
    // Nothing of the replies is kept: neither their bytes nor a record of each message, which
    // would grow for as long as a server goes on sending.
    EXPECT_LE(mostWaiting, QtTcpClient::kWaitingLimit);
    EXPECT_LE(client.waitingBytes(), QtTcpClient::kWaitingLimit);
    EXPECT_EQ(window.messages().size(), 0U);
    EXPECT_EQ(client.State(), kStateConnected);
    EXPECT_GT(server.receivedBytes(), 0) << "the submission did not go out";
}

TEST_F(ServerFaultToolTest, AFloodOfFiftyMegabytesToTheProgramIsAcknowledgedAndTheRunEnds) {
    const FaultServer server(ServerFault::Flood, kFloodBytes);

    const ProgramRun run = RunProgram(SendArguments("127.0.0.1", server.port(), {"--wait", "1"}),
                                      "<p><stats></p>", streams, "", ServeAWhile);

    EXPECT_EQ(run.exitCode, kStatsToolSuccess) << run.err.substr(0, 200);
    EXPECT_TRUE(OnlyAcknowledgements(MessagesAfterTotals(run.err))) << run.err.substr(0, 200);
    EXPECT_GT(server.floodSent(), 0);
}

}  // namespace
}  // namespace zrk::testing
