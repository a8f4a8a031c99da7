// A server on 127.0.0.1 that misbehaves in one set way, for tests of how the client bears it.
#include "tests/net/FaultServer.h"

#include <QByteArray>
#include <QHostAddress>

#include <algorithm>

namespace zrk::testing {

namespace {

/// The flood pieces that may wait in the server's socket at once: enough to keep the system's
/// buffer full, few enough that the server holds no more than a sliver of the flood.
constexpr std::int64_t kPiecesQueued = 4;

}  // namespace

FaultServer::FaultServer(ServerFault fault, std::int64_t floodBytes)
    : m_fault(fault), m_floodBytes(floodBytes) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                     [this] { takeConnection(); });
    m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    m_port = m_server.serverPort();
    if (m_fault == ServerFault::Refuse) {
        // Once closed nothing listens there; the system hands out ports in turn, so no other
        // test's server takes it again soon.
        m_server.close();
    }
}

void FaultServer::takeConnection() {
    while (QTcpSocket* const connection = m_server.nextPendingConnection()) {
        ++m_connectionCount;
        m_peer = connection;
        m_floodQueued = 0;
        m_floodSent = 0;
        m_receivedBytes = 0;
        switch (m_fault) {
            case ServerFault::CloseAtOnce:
                connection->close();
                break;
            case ServerFault::Flood:
                QObject::connect(connection, &QTcpSocket::readyRead, connection,
                                 [this, connection] {
                                     const qint64 taken = connection->readAll().size();
                                     if (connection == m_peer) {
                                         m_receivedBytes += taken;
                                     }
                                 });
                QObject::connect(connection, &QTcpSocket::bytesWritten, connection,
                                 [this, connection](qint64 written) {
                                     if (connection == m_peer) {
                                         m_floodSent += written;
                                         topUpFlood();
                                     }
                                 });
                topUpFlood();
                break;
            case ServerFault::ReadNothing:
                // One byte is the smallest read buffer; it is never read, so Qt takes no more.
                connection->setReadBufferSize(1);
                break;
            case ServerFault::Refuse:
                break;
        }
    }
}

void FaultServer::topUpFlood() {
    const QByteArray piece(static_cast<qsizetype>(kFloodPiece), 'z');
    while (m_floodQueued < m_floodBytes &&
           m_peer->bytesToWrite() < kPiecesQueued * static_cast<qint64>(kFloodPiece)) {
        const qint64 size = std::min<qint64>(piece.size(), m_floodBytes - m_floodQueued);
        m_peer->write(piece.constData(), size);
        m_floodQueued += size;
    }
}

}  // namespace zrk::testing
