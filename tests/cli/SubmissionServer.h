// A statistics server on 127.0.0.1 that a test starts for the submission under test.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zrk::testing {

/// Creates the Qt application of the test program on first use; sockets need its loop.
void EnsureTestApplication();

/// Runs the event loop until `condition` holds or a generous limit has passed, and tells
/// whether it holds.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// A port on 127.0.0.1 where nothing listens, so that a connection to it is refused.
int RefusedPort();

/// Listens on 127.0.0.1, takes the client's connections (the newest one is the peer), keeps
/// every byte the peer sends and sends what the test asks for.
class SubmissionServer {
public:
    /// Listens at `port`, or at a port the system picks when it is 0.
    explicit SubmissionServer(quint16 port = 0);

    bool isListening() const { return m_server.isListening(); }
    int port() const { return m_server.serverPort(); }
    /// The number of connections taken so far.
    int connectionCount() const { return m_connectionCount; }
    /// Everything received on the newest connection.
    const std::string& received() const { return m_received; }
    /// Whether the client has closed the newest connection.
    bool peerClosed() const { return m_peerClosed; }

    /// Runs the event loop until `count` connections have been taken; whether they were.
    bool waitForConnections(int count = 1);
    /// Runs the event loop until the client has closed the newest connection; whether it did.
    bool waitForPeerClosed();

    /// Reads `piece` bytes at a time, one piece each `interval`, instead of all that arrives.
    void readSlowly(std::size_t piece, std::chrono::milliseconds interval);
    /// Reads nothing from the connections it takes, so that a client's data piles up.
    void holdReading();
    /// Sends `reply` and closes the connection once what has been received ends with `end`.
    void replyAndCloseAt(std::string end, std::string reply);
    /// Sends `data` to the peer.
    void send(std::string_view data);
    /// Closes the newest connection from the server's side.
    void closePeer();

private:
    void takeConnection();
    void readPeer();

    QTcpSocket* m_peer = nullptr;
    int m_connectionCount = 0;
    bool m_peerClosed = false;
    std::string m_received;
    std::size_t m_piece = 0;  // 0: everything at once
    QTimer m_slowReader;
    std::string m_replyAt;  // empty: no reply
    std::string m_reply;
    // Declared last so that it goes first: the connections it owns then close while the
    // members their signals update still exist.
    QTcpServer m_server;
};

}  // namespace zrk::testing
