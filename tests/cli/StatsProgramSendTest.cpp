// The built zrk-stats program with --send, as a script runs it, against a server on 127.0.0.1
// that the test serves while the program runs.
#include <QHostInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/cli/ScopedEnvironmentVariable.h"
#include "tests/net/EventLoop.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

// Runs the test's event loop for a moment, so that its server answers the program.
void ServeAWhile() {
    // The condition is always false, so only the 10 ms limit ends the spin.
    SpinUntil([] { return false; }, std::chrono::milliseconds(10));
}

class StatsProgramSendTest : public ::testing::Test {
protected:
    StatsProgramSendTest() {
        work.write("log.txt", "7/3/7/2\r\n");
        work.write("row.html", "%1|%2|%3|%4");
    }

    // The page comes from standard input and `ServeAWhile` is handed over to run the server's
    // event loop. The program and its server need each other's progress, so the run would stall
    // without it.
    ProgramRun RunSend(int port) {
        return RunProgram(
            {"--log", "log.txt", "--template", "row.html", "--alias", "Kestrel", "--page", "-",
             "--no-save", "--send", "127.0.0.1", "--port", std::to_string(port), "--wait", "60"},
            "<p><stats></p>", streams, "", ServeAWhile);
    }

    TempFolder work;
    TempFolder streams;
    // Declared after `work`, because its initialiser reads `work.path()`. Members are destroyed in
    // reverse, so the working folder's guard goes before the folder does.
    ScopedWorkingFolder working{work.path()};
    ScopedEnvironmentVariable passwordVariable{"ZRK_PASSWORD", "s3cret"};
    LoopbackServer server;
};

TEST_F(StatsProgramSendTest, TheProgramSubmitsWithThePasswordOfItsEnvironment) {
    // Set before the run, since `RunSend` returns only with the finished result. The page ends in
    // "</p>", so the reply comes once the whole submission is in.
    server.replyAndCloseAt("</p>", "OK");

    const ProgramRun run = RunSend(server.port());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "Kills: 1\nDeaths: 0\nSuicides: 0\nInformation Recieved\n");
    // The fields are joined by "7|~". In "| 0| 07|~" the first 0 is the deaths, the next the
    // suicides, and the 7 already belongs to the separator.
    EXPECT_EQ(server.received(),
              "s3cret7|~Kestrel7|~<a href=Kestrel.html>Kestrel</a>| 1| 0| 07|~"
              "<!---------- Recived from IP: 127.0.0.1 with Hostname: " +
                  QHostInfo::localHostName().toStdString() + " ---------->" + run.out);
}

TEST_F(StatsProgramSendTest, ARefusedConnectionEndsTheProgramWithExitStatus3) {
    const ProgramRun run = RunSend(RefusedPort());

    // The totals still come first on standard error: the search is complete before the connection
    // is refused.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err,
              "Kills: 1\nDeaths: 0\nSuicides: 0\n"
              "WinSock is not ready to send data. State = 9\n"
              "WinSock encountered an error. Please re-connect to server\n");
}

}  // namespace
}  // namespace zrk::testing
