// A TCP server on a loopback address that a test starts for the client under test.
#include "tests/net/LoopbackServer.h"

#include <QByteArray>

#include "tests/net/EventLoop.h"

namespace zrk::testing {

namespace {

/// The most the server reads at a time, so that a large write reaches it in many pieces.
constexpr qint64 kReadPiece = 16 * 1024;

}  // namespace

LoopbackServer::LoopbackServer(const QHostAddress& address, quint16 port) {
    EnsureApplication();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                     [this] { takeConnection(); });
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
        m_peer->setReadBufferSize(kReadPiece);
        QObject::connect(m_peer, &QTcpSocket::readyRead, m_peer, [this, connection] {
            if (connection == m_peer) {
                readPeer();
            }
        });
        QObject::connect(m_peer, &QTcpSocket::disconnected, m_peer, [this, connection] {
            if (connection == m_peer) {
                readPeer();
                m_peerClosed = true;
            }
        });
    }
}

void LoopbackServer::readPeer() {
    if (m_reading && m_peer != nullptr && m_peer->bytesAvailable() > 0) {
        const QByteArray data = m_peer->readAll();
        m_received.append(data.constData(), static_cast<std::size_t>(data.size()));
    }
}

}  // namespace zrk::testing
