// The client under test and a loopback server for it, with the steps most tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "net/QtTcpClient.h"
#include "tests/net/LoopbackServer.h"

namespace zrk::testing {

/// A closed client and a server on 127.0.0.1 that nobody has connected to yet.
class ClientFixture : public ::testing::Test {
protected:
    /// Sets the host and port and starts the client's connection, as the Connect command does.
    void StartConnection(const std::string& host, int port);
    /// Connects the client to `server` and waits until both ends hold the connection.
    void ConnectToServer();
    /// Runs the event loop until the client's state is `state`; whether it got there.
    bool WaitForState(int state);

    // The server comes first: it creates the application that the client's socket needs.
    LoopbackServer server;
    QtTcpClient client;
};

}  // namespace zrk::testing
