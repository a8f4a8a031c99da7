// The local address and host name that the origin comment of a submission shows.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSysInfo>

#include <string>

#include "tests/net/ClientFixture.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

// Connects the fixture's client to loopback servers and compares the address it reports for its
// own end of the connection, as text, with the expected form. The table-driven test starts one
// server per row on the address that row names, so one body covers IPv4, mapped and IPv6 hosts.
// After StartConnection a test waits for kStateConnected before it asks for the address. The host
// name is checked against QSysInfo and needs no connection.
class LocalAddressTest : public ClientFixture {};

struct LocalIPCase {
    const char* name;
    std::string host;
    QHostAddress::SpecialAddress serverAddress;
    std::string localIP;
};

const LocalIPCase kLocalIPCases[] = {
    {"a typed IPv4 address gives the dotted local address", "127.0.0.1", QHostAddress::LocalHost,
     "127.0.0.1"},
    {"localhost gives the dotted local address", "localhost", QHostAddress::LocalHost, "127.0.0.1"},
    {"an IPv4-mapped IPv6 address still gives the dotted local address", "::ffff:127.0.0.1",
     QHostAddress::LocalHost, "127.0.0.1"},
    {"a typed IPv6 address gives the IPv6 local address", "::1", QHostAddress::LocalHostIPv6,
     "::1"},
};
using testing::PrintTo;

class LocalIPTest : public LocalAddressTest, public ::testing::WithParamInterface<LocalIPCase> {};

TEST_P(LocalIPTest, IsTheLocalAddressOfTheConnectionInItsUsualForm) {
    LoopbackServer rowServer{QHostAddress(GetParam().serverAddress)};
    // Without IPv6 on the machine the ::1 row has no server to reach, and the skip keeps that from
    // counting as a client failure.
    if (!rowServer.isListening()) {
        GTEST_SKIP() << "this machine cannot listen on "
                     << QHostAddress(GetParam().serverAddress).toString().toStdString();
    }
    StartConnection(GetParam().host, rowServer.port());
    ASSERT_TRUE(WaitForState(kStateConnected)) << "state " << client.State();

    EXPECT_EQ(client.LocalIP(), GetParam().localIP);
}

INSTANTIATE_TEST_SUITE_P(Hosts, LocalIPTest, ::testing::ValuesIn(kLocalIPCases), RowNameOfParam());

TEST_F(LocalAddressTest, ANameWithBothAddressesIsReachedOverIPv4) {
    // A server on ::1 at the same port takes the connection if the client picks IPv6.
    LoopbackServer ipv6Server{QHostAddress(QHostAddress::LocalHostIPv6), server.port()};
    StartConnection("localhost", server.port());
    ASSERT_TRUE(WaitForState(kStateConnected)) << "state " << client.State();

    EXPECT_EQ(client.LocalIP(), "127.0.0.1");
    // The server counts a connection only when the event loop delivers newConnection, which can
    // come after the client is already connected, hence the wait.
    EXPECT_TRUE(server.waitForConnections(1));
    EXPECT_EQ(ipv6Server.connectionCount(), 0);
}

// Asks before any connect and again after Close, so an address kept from the closed connection
// would show.
TEST_F(LocalAddressTest, IsEmptyWithoutAnOpenConnection) {
    EXPECT_EQ(client.LocalIP(), "");
    ConnectToServer();
    client.Close();
    EXPECT_EQ(client.LocalIP(), "");
}

TEST_F(LocalAddressTest, LocalHostNameIsTheNameOfThisMachine) {
    EXPECT_EQ(client.LocalHostName(), QSysInfo::machineHostName().toStdString());
}

}  // namespace
}  // namespace zrk::testing
