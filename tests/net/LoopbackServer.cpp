// A TCP server on a loopback address that a test starts for the client under test.
#include "tests/net/LoopbackServer.h"

#include <QByteArray>

#include <utility>

#include "tests/net/EventLoop.h"

namespace zrk::testing {

namespace {

/// The most the server reads at a time, so that a large write reaches it in many pieces.
constexpr qint64 kReadPiece = 16 * 1024;

}  // namespace

int RefusedPort() {
    EnsureApplication();
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    // Once closed nothing listens there; the system hands out ports in turn, so none of the
    // other tests' servers takes it again soon.
    return probe.serverPort();
}

LoopbackServer::LoopbackServer(const QHostAddress& address, quint16 port) {
    EnsureApplication();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                     [this] { takeConnection(); });
    QObject::connect(&m_slowReader, &QTimer::timeout, &m_server, [this] { readPeer(); });
    m_server.listen(address, port);
}

bool LoopbackServer::waitForConnections(int count) {
    return SpinUntil([&] { return m_connectionCount >= count; });
}

bool LoopbackServer::waitForPeerClosed() {
    return SpinUntil([&] { return m_peerClosed; });
}

bool LoopbackServer::waitForReceived(std::size_t count) {
    return SpinUntil([&] { return m_received.size() >= count; });
}

void LoopbackServer::resumeReading() {
    m_reading = true;
    readPeer();
}

void LoopbackServer::readSlowly(std::size_t piece, std::chrono::milliseconds interval) {
    m_slowPiece = piece;
    m_slowReader.start(interval);
}

void LoopbackServer::replyAndCloseAt(std::string end, std::string reply) {
    m_replyAt = std::move(end);
    m_reply = std::move(reply);
}

void LoopbackServer::send(std::string_view data) {
    m_peer->write(data.data(), static_cast<qint64>(data.size()));
}

bool LoopbackServer::waitForSent() {
    return SpinUntil([&] { return m_peer->bytesToWrite() == 0; });
}

void LoopbackServer::closePeer() {
    m_peer->disconnectFromHost();
}

void LoopbackServer::takeConnection() {
    while (QTcpSocket* const connection = m_server.nextPendingConnection()) {
        m_peer = connection;
        ++m_connectionCount;
        m_peerClosed = false;
        m_received.clear();
        // Qt then takes no more from the system than one piece, so a large write reaches the
        // server in many pieces, and a slow reader holds the client back by flow control.
        m_peer->setReadBufferSize(m_slowPiece > 0 ? static_cast<qint64>(m_slowPiece) : kReadPiece);
        // A slow reader reads on its timer alone.
        QObject::connect(m_peer, &QTcpSocket::readyRead, m_peer, [this, connection] {
            if (connection == m_peer && m_slowPiece == 0) {
                readPeer();
            }
        });
        QObject::connect(m_peer, &QTcpSocket::disconnected, m_peer, [this, connection] {
            if (connection == m_peer) {
                if (m_slowPiece == 0) {
                    readPeer();
                }
                m_peerClosed = true;
            }
        });
    }
}

void LoopbackServer::readPeer() {
    if (!m_reading || m_peer == nullptr || m_peer->bytesAvailable() == 0) {
        return;
    }
    const QByteArray data =
        m_slowPiece == 0 ? m_peer->readAll() : m_peer->read(static_cast<qint64>(m_slowPiece));
    m_received.append(data.constData(), static_cast<std::size_t>(data.size()));
    if (!m_replyAt.empty() && m_received.ends_with(m_replyAt)) {
        m_replyAt.clear();
        send(m_reply);
        closePeer();
    }
}

}  // namespace zrk::testing
