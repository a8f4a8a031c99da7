// A TCP server on a loopback address that a test starts for the client under test.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace zrk::testing {

/// A port on 127.0.0.1 where nothing listens, so that a connection to it is refused.
int RefusedPort();

/// Listens on a loopback address, takes the client's connections (the newest one is the peer),
/// keeps every byte the peer sends and sends what the test asks for.
class LoopbackServer {
public:
    /// Listens on `address` at `port`, or at a port the system picks when `port` is 0.
    explicit LoopbackServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
                            quint16 port = 0);

    /// Whether the server listens.
    bool isListening() const { return m_server.isListening(); }
    /// The port it listens at.
    quint16 port() const { return m_server.serverPort(); }
    /// The number of connections taken so far.
    int connectionCount() const { return m_connectionCount; }
    /// Runs the event loop until `count` connections have been taken; whether they were.
    bool waitForConnections(int count = 1);
    /// Whether the newest connection has been closed by the client.
    bool peerClosed() const { return m_peerClosed; }
    /// Runs the event loop until the client has closed the newest connection; whether it did.
    bool waitForPeerClosed();

    /// Everything received on the newest connection.
    const std::string& received() const { return m_received; }
    /// Runs the event loop until `count` bytes have been received; whether they were.
    bool waitForReceived(std::size_t count);
    /// Stops reading from the peer, so that the client's data piles up behind flow control.
    void holdReading() { m_reading = false; }
    /// Reads again, in small pieces as they come.
    void resumeReading();
    /// Reads `piece` bytes at a time, one piece each `interval`, instead of all that arrives.
    void readSlowly(std::size_t piece, std::chrono::milliseconds interval);
    /// Sends `reply` and closes the connection once what has been received ends with `end`.
    void replyAndCloseAt(std::string end, std::string reply);

    /// Sends `data` to the peer.
    void send(std::string_view data);
    /// Runs the event loop until everything sent has been handed to the system; whether it was.
    bool waitForSent();
    /// Closes the newest connection from the server's side.
    void closePeer();

private:
    void takeConnection();
    void readPeer();

    QTcpSocket* m_peer = nullptr;
    int m_connectionCount = 0;
    bool m_peerClosed = false;
    bool m_reading = true;
    std::string m_received;
    std::size_t m_slowPiece = 0;  ///< 0: everything that has arrived at once
    QTimer m_slowReader;
    std::string m_replyAt;  ///< empty: no reply
    std::string m_reply;
    // Declared last so that it goes first: the connections it owns then close while the
    // members their signals update still exist.
    QTcpServer m_server;
};

}  // namespace zrk::testing
