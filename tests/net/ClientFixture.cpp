// The client under test and a loopback server for it, with the steps most tests share.
#include "tests/net/ClientFixture.h"

#include "tests/net/EventLoop.h"

namespace zrk::testing {

void ClientFixture::StartConnection(const std::string& host, int port) {
    client.setRemoteHost(host);
    client.setRemotePort(port);
    client.Connect();
}

void ClientFixture::ConnectToServer() {
    ASSERT_TRUE(server.isListening());
    const int connectionsBefore = server.connectionCount();
    StartConnection("127.0.0.1", server.port());
    ASSERT_TRUE(WaitForState(kStateConnected)) << "state " << client.State();
    ASSERT_TRUE(server.waitForConnections(connectionsBefore + 1));
}

bool ClientFixture::WaitForState(int state) {
    return SpinUntil([&] { return client.State() == state; });
}

}  // namespace zrk::testing
