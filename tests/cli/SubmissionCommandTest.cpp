// The Connect, Send Data and data-arrival commands on an in-memory window whose TCP client is
// the Qt one, against a server on 127.0.0.1: the exact bytes on the wire and every state path
// that a loopback connection can reach.
#include <QHostInfo>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "commands/ConnectCommand.h"
#include "commands/InMemoryWindow.h"
#include "commands/SendCommand.h"
#include "net/QtTcpClient.h"
#include "tests/net/EventLoop.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/RowName.h"

namespace zrk {

// The tests type texts into the window, press Connect, wait for the client's state, press Send
// Data, and then compare the messages shown, the button states and the bytes the server holds. A
// connection comes up and data moves only while events are handled, so a SpinUntil or a server
// wait stands between an action and a check that depends on the network. Checks of the wire first
// let the client's write buffer drain and close the connection, or wait for the expected size. The
// helpers below build the expected texts, which are compared character for character.
void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << '"' << message.title << ": " << message.text << '"';
}

namespace testing {
namespace {

using zrk::testing::PrintTo;

// The spelling belongs to the expected text; correcting it here alone would fail the arrival
// tests.
const ShownMessage kAcknowledgement{"Information Recieved", "Information Recieved By Server",
                                    MessageIcon::None};

// `state` is the number as it appears in the message: "0" goes with kStateClosed, "8" with
// kStateClosing and "9" with kStateError.
ShownMessage NotReady(const char* state) {
    return {std::string("WinSock is not ready to send data. State = ") + state, "WinSock not ready",
            MessageIcon::None};
}

// Expected only after NotReady("9"); states 0 and 8 give the first message alone.
const ShownMessage kError{"WinSock encountered an error. Please re-connect to server",
                          "WinSock Error", MessageIcon::None};

/// The origin comment of a connection to 127.0.0.1 from this machine.
std::string OriginComment() {
    // The host name is looked up at run time, so the expected bytes fit whichever machine runs the
    // test.
    return "<!---------- Recived from IP: 127.0.0.1 with Hostname: " +
           QHostInfo::localHostName().toStdString() + " ---------->";
}

// A server on 127.0.0.1 and a window on a Qt TCP client, with the server's address typed in.
class SubmissionCommandTest : public ::testing::Test {
protected:
    // Left untouched, the field would hold its initial text, which Connect passes on as a host
    // name.
    SubmissionCommandTest() { window.setText(TextField::txtip, "127.0.0.1"); }

    /// Presses Connect for `port` and waits until the state has left the connecting states;
    /// whether it did.
    bool ConnectTo(int port) {
        // True also when the connection failed, since kStateError ends the wait too; callers must
        // still check which state was reached.
        cmdConnect_Click(window, ConnectOptions{.port = port});
        return SpinUntil(
            [&] { return client.State() == kStateConnected || client.State() == kStateError; });
    }
    /// Presses Connect and waits until both ends hold the connection; whether they do.
    bool ConnectToServer() {
        // Counted before connecting, so that an earlier connection cannot satisfy the wait: with 0
        // taken it waits for 1, with 1 for 2. The client can be connected before the server has
        // taken the connection, hence both conditions.
        const int taken = server.connectionCount();
        return ConnectTo(server.port()) && client.State() == kStateConnected &&
               server.waitForConnections(taken + 1);
    }
    /// Waits until every byte sent has been handed to the system, closes the connection and
    /// waits until the server has seen the close, so that it holds all that was sent; whether
    /// it got there.
    bool FinishConnection() {
        if (!SpinUntil([&] { return client.bytesToWrite() == 0; })) {
            return false;
        }
        // Closing only once the buffer is empty keeps the result independent of what Close does
        // with unwritten bytes.
        client.Close();
        return server.waitForPeerClosed();
    }

    LoopbackServer server;
    QtTcpClient client;
    // Built on `client`, so it must stay declared after it; members go in reverse order, which
    // ends the window first.
    InMemoryWindow window{client};
};

struct WireCase {
    const char* name;
    std::string password;
    std::string alias;
    std::string summaryRow;
    std::string page;
};

class SubmissionWireTest : public SubmissionCommandTest,
                           public ::testing::WithParamInterface<WireCase> {};

// The seven pieces are four texts with a "7|~" between each two. With all fields empty but the
// page, the wire carries "7|~7|~7|~", the origin comment and "<p>page</p>".
TEST_P(SubmissionWireTest, TheServerGetsTheSevenPiecesAndNothingElse) {
    const WireCase& c = GetParam();
    window.setText(TextField::txtpwd, c.password);
    window.setText(TextField::txtalias, c.alias);
    window.setSummaryRow(c.summaryRow);
    window.setText(TextField::txthtmlinfo, c.page);
    ASSERT_TRUE(ConnectToServer());

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    const std::string page = OriginComment() + c.page;
    // Send Data puts the origin comment in front of the page in the field itself, not only in what
    // it sends.
    EXPECT_EQ(window.text(TextField::txthtmlinfo), page);
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdsend));
    ASSERT_TRUE(SpinUntil([&] { return client.bytesToWrite() == 0; }));
    // Checked before FinishConnection, which closes the client itself: a successful send leaves
    // the connection open.
    EXPECT_EQ(client.State(), kStateConnected);
    ASSERT_TRUE(FinishConnection());
    EXPECT_EQ(server.received(),
              c.password + "7|~" + c.alias + "7|~" + c.summaryRow + "7|~" + page);
    EXPECT_TRUE(window.messages().empty());
}

// A separator inside the page is not escaped, so the fourth text is whatever follows the third
// "7|~". In new rows, a hex escape swallows any hex digits after it; split the literal when a
// letter from a to f or a digit follows.
const WireCase kWireCases[] = {
    {"the window's initial texts go out as they stand", "Password", "Game Alias", "",
     "Input your HTML code here, when you want to include your stats, type <stats>\r\n"},
    {"an empty password, alias and summary row go out as nothing", "", "", "", "<p>page</p>"},
    {"an empty page leaves the origin comment alone at the end", "pw", "Kestrel", "<tr></tr>", ""},
    {"a page holding the separator goes out unchanged", "pw", "Kestrel", "<tr></tr>",
     "<p>7|~ and 7|~7|~</p>\r\n"},
    {"letters beyond ASCII go out in UTF-8 in every piece", "p\xC3\xA4ss", "K\xC3\xA9strel",
     "<td>\xE2\x82\xAC</td>", "<p>caf\xC3\xA9 \xF0\x9F\x8E\xAE</p>"},
};

INSTANTIATE_TEST_SUITE_P(Submissions, SubmissionWireTest, ::testing::ValuesIn(kWireCases),
                         RowNameOfParam());

TEST_F(SubmissionCommandTest, SendBeforeConnectShowsStateZeroAndNothingElse) {
    EXPECT_EQ(cmdsend_Click(window), SendOutcome::NotSent);

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{NotReady("0")});
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    EXPECT_EQ(client.State(), kStateClosed);
    // Send Data does not connect by itself, even with an address typed in.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(SubmissionCommandTest, ARefusedConnectionIsGivenUpWithBothButtonsEnabled) {
    ASSERT_TRUE(ConnectTo(RefusedPort()));
    ASSERT_EQ(client.State(), kStateError);
    // The failure alone does not bring Connect back; the following Send Data finds state 9, shows
    // both messages, closes the client and enables the button.
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdconnect));

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::NotSent);

    EXPECT_EQ(window.messages(), (std::vector<ShownMessage>{NotReady("9"), kError}));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    EXPECT_EQ(client.State(), kStateClosed);
}

// A failed send must leave the page untouched. Had it added the origin comment, the second send
// would put another in front and the comparison with a single one would fail.
TEST_F(SubmissionCommandTest, AfterAFailedSendAConnectAgainSubmitsWithOneOriginComment) {
    window.setText(TextField::txthtmlinfo, "<p>page</p>");
    ASSERT_TRUE(ConnectTo(RefusedPort()));
    cmdsend_Click(window);
    ASSERT_TRUE(window.isEnabled(CommandButton::cmdconnect));

    ASSERT_TRUE(ConnectToServer());
    EXPECT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    EXPECT_EQ(window.text(TextField::txthtmlinfo), OriginComment() + "<p>page</p>");
    ASSERT_TRUE(FinishConnection());
    EXPECT_EQ(server.received(), "Password7|~Game Alias7|~7|~" + OriginComment() + "<p>page</p>");
    EXPECT_EQ(window.messages(), (std::vector<ShownMessage>{NotReady("9"), kError}));
}

TEST_F(SubmissionCommandTest, AConnectionTheServerClosedShowsStateEightOnly) {
    ASSERT_TRUE(ConnectToServer());
    server.closePeer();
    // The client learns of the close only through the event loop; without this wait it could still
    // count as connected and the send would go ahead.
    ASSERT_TRUE(SpinUntil([&] { return client.State() == kStateClosing; }));

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::NotSent);

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{NotReady("8")});
    // Unlike state 9, state 8 resets nothing: Connect stays disabled and the client stays in
    // kStateClosing.
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    EXPECT_EQ(client.State(), kStateClosing);
    EXPECT_EQ(server.received(), "");
}

TEST_F(SubmissionCommandTest, DataBeforeAnySendIsAcknowledgedOnce) {
    ASSERT_TRUE(ConnectToServer());

    server.send("welcome");
    // "welcome" has 7 bytes. Zero waiting bytes alone would hold before anything arrived, so the
    // arrival count is needed as well.
    ASSERT_TRUE(
        SpinUntil([&] { return client.bytesArrived() == 7 && client.waitingBytes() == 0; }));

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kAcknowledgement});
}

TEST_F(SubmissionCommandTest, DataArrivingTwiceIsAcknowledgedTwice) {
    ASSERT_TRUE(ConnectToServer());
    cmdsend_Click(window);

    server.send("first");
    // TCP keeps no message boundaries: sent back to back, both texts could arrive as one and be
    // acknowledged once.
    ASSERT_TRUE(SpinUntil([&] { return window.messages().size() == 1; }));
    server.send("second");
    ASSERT_TRUE(SpinUntil([&] { return window.messages().size() == 2; }));

    EXPECT_EQ(window.messages(), (std::vector<ShownMessage>{kAcknowledgement, kAcknowledgement}));
    EXPECT_EQ(client.waitingBytes(), 0U);
}

TEST_F(SubmissionCommandTest, ATwentyMegabytePageReachesASlowServerWholeAndInOrder) {
    // Numbered lines, so that a piece lost, doubled or moved shows in the comparison.
    std::string page;
    for (int line = 0; page.size() < 20 * 1024 * 1024; ++line) {
        page += "<p>line " + std::to_string(line) + "</p>\r\n";
    }
    window.setText(TextField::txthtmlinfo, page);
    // At 65,536 bytes per millisecond at most, the 20,971,520 bytes of page take at least 320
    // reads, so the client has to hold data back for a while.
    server.readSlowly(64 * 1024, std::chrono::milliseconds(1));
    ASSERT_TRUE(ConnectToServer());

    ASSERT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    const std::string expected = "Password7|~Game Alias7|~7|~" + OriginComment() + page;
    // Using >= lets surplus bytes end the wait too; the comparison then catches them.
    ASSERT_TRUE(SpinUntil([&] { return server.received().size() >= expected.size(); },
                          std::chrono::minutes(3)));
    // A plain EXPECT_TRUE keeps a failure from printing two strings of 20 MB each.
    EXPECT_TRUE(server.received() == expected) << "the page arrived changed";
    EXPECT_EQ(client.State(), kStateConnected);
}

// Uses its own server instead of the fixture's because the port must be the one Connect takes when
// no options are given.
TEST(SubmissionDefaultPortTest, ConnectReachesAServerOnPort3412) {
    LoopbackServer server(QHostAddress(QHostAddress::LocalHost), kServerPort);
    if (!server.isListening()) {
        GTEST_SKIP() << "port 3412 is taken on this machine, so the default port cannot be tried";
    }
    QtTcpClient client;
    InMemoryWindow window(client);
    window.setText(TextField::txtip, "127.0.0.1");

    cmdConnect_Click(window);
    ASSERT_TRUE(SpinUntil([&] { return client.State() == kStateConnected; }));
    ASSERT_TRUE(server.waitForConnections());
    ASSERT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    ASSERT_TRUE(SpinUntil([&] { return client.bytesToWrite() == 0; }));
    client.Close();
    ASSERT_TRUE(server.waitForPeerClosed());
    // Compares only up to the start of the origin comment; the empty summary row shows as two
    // separators in a row.
    EXPECT_TRUE(server.received().starts_with("Password7|~Game Alias7|~7|~<!---------- Recived"));
}

}  // namespace
}  // namespace testing
}  // namespace zrk
