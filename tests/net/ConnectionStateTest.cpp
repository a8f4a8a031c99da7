// The state numbers of the TCP client through connecting, failing, closing and connecting again.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>

#include <chrono>
#include <string>

#include "tests/net/ClientFixture.h"
#include "tests/net/EventLoop.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

using namespace std::chrono_literals;

/// A port on 127.0.0.1 where nobody listens: one the system handed out and took back.
int ClosedPort() {
    QTcpServer probe;
    // Without a port argument QTcpServer asks the system for a free one.
    probe.listen(QHostAddress(QHostAddress::LocalHost));
    // The number has to be read before the close, since a server that no longer listens reports
    // port 0.
    const int port = probe.serverPort();
    probe.close();
    return port;
}

/// Whether the client's state leaves `state` while the event loop runs for a short while.
bool StateLeaves(const QtTcpClient& client, int state) {
    // Callers that expect the state to stay wait out the full 200 ms; a change ends the wait
    // early.
    return SpinUntil([&] { return client.State() != state; }, 200ms);
}

class ConnectionStateTest : public ClientFixture {};

// `stateAfterConnect` is the state read straight after Connect, before the event loop has run
// again.
struct WalkCase {
    const char* name;
    std::string host;
    QHostAddress::SpecialAddress serverAddress;
    int stateAfterConnect;
};

const WalkCase kWalkCases[] = {
    {"a host name is looked up before the connection is made", "localhost", QHostAddress::LocalHost,
     kStateResolvingHost},
    {"a typed IPv4 address is connected to without a lookup", "127.0.0.1", QHostAddress::LocalHost,
     kStateConnecting},
    {"a typed IPv6 address is connected to without a lookup", "::1", QHostAddress::LocalHostIPv6,
     kStateConnecting},
};
using testing::PrintTo;

class ConnectionWalkTest : public ConnectionStateTest,
                           public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ConnectionWalkTest, GoesFromClosedThroughTheAttemptToConnected) {
    LoopbackServer rowServer{QHostAddress(GetParam().serverAddress)};
    // A machine without IPv6 cannot listen on ::1; the row is then skipped and not failed.
    if (!rowServer.isListening()) {
        GTEST_SKIP() << "this machine has no "
                     << QHostAddress(GetParam().serverAddress).toString().toStdString();
    }
    EXPECT_EQ(client.State(), kStateClosed);

    StartConnection(GetParam().host, rowServer.port());

    // No event has been handled since Connect, so this is the state that the call itself left
    // behind.
    EXPECT_EQ(client.State(), GetParam().stateAfterConnect);
    EXPECT_TRUE(WaitForState(kStateConnected)) << "state " << client.State();
    EXPECT_TRUE(rowServer.waitForConnections(1));
}

INSTANTIATE_TEST_SUITE_P(Hosts, ConnectionWalkTest, ::testing::ValuesIn(kWalkCases),
                         RowNameOfParam());

struct FailureCase {
    const char* name;
    std::string host;
};

// The first row fails while connecting and the second in the lookup, as the top-level name
// "invalid" is reserved and never resolves. Both failures have to end in the same state.
const FailureCase kFailureCases[] = {
    {"a port where nobody listens refuses the connection", "127.0.0.1"},
    {"a name that no server has cannot be looked up", "host.invalid"},
    {"the untouched address field names no host", "IP Address"},
};

class ConnectionFailureTest : public ConnectionStateTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectionFailureTest, EndsInTheErrorStateUntilClose) {
    StartConnection(GetParam().host, ClosedPort());

    EXPECT_TRUE(WaitForState(kStateError)) << "state " << client.State();
    // The error must last: a client that returned to closed by itself would hide the failure from
    // a caller that looks at the state later.
    EXPECT_FALSE(StateLeaves(client, kStateError));
    client.Close();
    EXPECT_EQ(client.State(), kStateClosed);
}

INSTANTIATE_TEST_SUITE_P(Attempts, ConnectionFailureTest, ::testing::ValuesIn(kFailureCases),
                         RowNameOfParam());

struct RefusedAtOnceCase {
    const char* name;
    std::string host;
    int port;
};

// Ports 0 and 65536 are the nearest values on either side of the usable range from 1 to 65535.
const RefusedAtOnceCase kRefusedAtOnceCases[] = {
    {"an empty host", "", 3412},
    {"port 0", "127.0.0.1", 0},
    {"a port above 65535", "127.0.0.1", 65536},
    {"a negative port", "127.0.0.1", -1},
};

class ConnectionRefusedAtOnceTest : public ConnectionStateTest,
                                    public ::testing::WithParamInterface<RefusedAtOnceCase> {};

TEST_P(ConnectionRefusedAtOnceTest, ReadsTheErrorStateRightAfterConnect) {
    StartConnection(GetParam().host, GetParam().port);

    // There is no wait here, unlike in the failures above: such arguments are turned down inside
    // Connect, without an attempt that the event loop would have to finish.
    EXPECT_EQ(client.State(), kStateError);
    EXPECT_FALSE(StateLeaves(client, kStateError));
    client.Close();
    EXPECT_EQ(client.State(), kStateClosed);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ConnectionRefusedAtOnceTest,
                         ::testing::ValuesIn(kRefusedAtOnceCases), RowNameOfParam());

TEST_F(ConnectionStateTest, AConnectionTheServerClosesReadsClosingUntilClose) {
    ConnectToServer();

    server.closePeer();

    EXPECT_TRUE(WaitForState(kStateClosing)) << "state " << client.State();
    // The client does not go on to closed when the server hangs up; that step is left to the
    // caller's Close.
    EXPECT_FALSE(StateLeaves(client, kStateClosing));
    client.Close();
    EXPECT_EQ(client.State(), kStateClosed);
}

TEST_F(ConnectionStateTest, CloseEndsTheConnectionAndASecondConnectWorks) {
    ConnectToServer();

    client.Close();

    EXPECT_EQ(client.State(), kStateClosed);
    // The client's state alone would not show that the connection is really gone, so the server's
    // end is asked as well.
    EXPECT_TRUE(server.waitForPeerClosed());
    ConnectToServer();
    client.SendData("second");
    // Six is the length of "second". Nothing was sent over the first connection, so the server's
    // text must be exactly this.
    EXPECT_TRUE(server.waitForReceived(6));
    EXPECT_EQ(server.received(), "second");
}

TEST_F(ConnectionStateTest, CloseAfterAFailedConnectionLetsTheNextConnectSucceed) {
    StartConnection("127.0.0.1", ClosedPort());
    ASSERT_TRUE(WaitForState(kStateError));

    // Close takes the client out of the error state, and the same object can then be used for the
    // next attempt.
    client.Close();
    ConnectToServer();

    EXPECT_EQ(client.State(), kStateConnected);
}

TEST_F(ConnectionStateTest, ConnectWhileConnectedClosesTheOldConnectionAndMakesANewOne) {
    ConnectToServer();

    // Connect is called here without a Close before it.
    StartConnection("127.0.0.1", server.port());

    // Reading connecting and not connected shows that the old connection was given up within the
    // call.
    EXPECT_EQ(client.State(), kStateConnecting);
    EXPECT_TRUE(WaitForState(kStateConnected));
    // The server counts connections over its whole life, so the second one brings the count to 2.
    EXPECT_TRUE(server.waitForConnections(2));
}

TEST_F(ConnectionStateTest, CloseDuringTheLookupStopsTheAttempt) {
    StartConnection("localhost", server.port());
    // The case has meaning just while the lookup is still pending, so it stops here if the lookup
    // was skipped or already over.
    ASSERT_EQ(client.State(), kStateResolvingHost);

    client.Close();

    // This also runs the event loop for 200 ms, time in which a late answer could have restarted
    // the attempt.
    EXPECT_FALSE(StateLeaves(client, kStateClosed));
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(ConnectionStateTest, AClientGoneDuringTheLookupLeavesItsAnswerUndelivered) {
    {
        // The inner block destroys this client while its lookup is pending. The fixture's own
        // client stays closed, so any connection at the server would come from this one.
        QtTcpClient gone;
        gone.setRemoteHost("localhost");
        gone.setRemotePort(server.port());
        gone.Connect();
        ASSERT_EQ(gone.State(), kStateResolvingHost);
    }

    // The answer of the lookup comes meanwhile and must not reach the destroyed client.
    EXPECT_FALSE(SpinUntil([&] { return server.connectionCount() > 0; }, 200ms));
}

}  // namespace
}  // namespace zrk::testing
