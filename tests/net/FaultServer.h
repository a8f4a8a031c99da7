// A server on 127.0.0.1 that misbehaves in one set way, for tests of how the client bears it.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>

namespace zrk::testing {

/// How the server treats each connection it takes.
enum class ServerFault {
    /// Closes the connection as soon as it has taken it, before reading anything.
    CloseAtOnce,
    /// Sends a flood of bytes in many pieces as soon as it has taken the connection, reads and
    /// drops whatever the client sends, and keeps the connection open.
    Flood,
    /// Never reads what the client sends, so that the client's data piles up behind flow
    /// control, and keeps the connection open.
    ReadNothing,
    /// Does not listen: its port is one where nothing listens, so a connection is refused.
    Refuse,
};

/// Listens on 127.0.0.1 at a port the system picks and treats every connection by its fault.
/// It acts from the signals of its sockets alone, so it serves whatever event loop runs: a
/// test's wait, a modal message box or the submission of zrk-stats.
class FaultServer {
public:
    /// The piece of the flood handed to the socket at a time.
    static constexpr std::size_t kFloodPiece = 64 * 1024;

    /// A server with `fault`; a Flood sends `floodBytes` on each connection.
    explicit FaultServer(ServerFault fault, std::int64_t floodBytes = 0);

    /// Whether it listens (a Refuse server never does).
    bool isListening() const { return m_server.isListening(); }
    /// The port it listens at, or for a Refuse server the port it held once.
    int port() const { return m_port; }
    /// The number of connections taken so far.
    int connectionCount() const { return m_connectionCount; }
    /// The bytes of the flood handed to the system so far, on the newest connection.
    std::int64_t floodSent() const { return m_floodSent; }
    /// The bytes read from the client, on the newest connection.
    std::int64_t receivedBytes() const { return m_receivedBytes; }

private:
    void takeConnection();
    void topUpFlood();

    ServerFault m_fault;
    std::int64_t m_floodBytes;
    int m_port = 0;
    int m_connectionCount = 0;
    std::int64_t m_floodQueued = 0;
    std::int64_t m_floodSent = 0;
    std::int64_t m_receivedBytes = 0;
    QTcpSocket* m_peer = nullptr;
    // Declared last so that it goes first: the connections it owns then close while the
    // members their signals update still exist.
    QTcpServer m_server;
};

}  // namespace zrk::testing
