// A statistics server on 127.0.0.1 that a test starts for the submission under test.
#include "tests/cli/SubmissionServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>

#include <utility>

#include "cli/EventLoop.h"

namespace zrk::testing {

void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "zrk-cli-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    EnsureTestApplication();
    return RunEventsUntil(condition, limit);
}

int RefusedPort() {
    EnsureTestApplication();
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    // Once closed nothing listens there; the system hands out ports in turn, so none of the
    // other tests' servers takes it again soon.
    return probe.serverPort();
}

SubmissionServer::SubmissionServer(quint16 port) {
    EnsureTestApplication();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                     [this] { takeConnection(); });
    QObject::connect(&m_slowReader, &QTimer::timeout, &m_server, [this] { readPeer(); });
    m_server.listen(QHostAddress(QHostAddress::LocalHost), port);
}

bool SubmissionServer::waitForConnections(int count) {
    return WaitFor([&] { return m_connectionCount >= count; });
}

bool SubmissionServer::waitForPeerClosed() {
    return WaitFor([&] { return m_peerClosed; });
}

void SubmissionServer::readSlowly(std::size_t piece, std::chrono::milliseconds interval) {
    m_piece = piece;
    m_slowReader.start(interval);
}

void SubmissionServer::holdReading() {
    // One byte is the smallest read buffer; without the timer it is never read.
    m_piece = 1;
}

void SubmissionServer::replyAndCloseAt(std::string end, std::string reply) {
    m_replyAt = std::move(end);
    m_reply = std::move(reply);
}

void SubmissionServer::send(std::string_view data) {
    m_peer->write(data.data(), static_cast<qint64>(data.size()));
}

void SubmissionServer::closePeer() {
    m_peer->disconnectFromHost();
}

void SubmissionServer::takeConnection() {
    while (QTcpSocket* const connection = m_server.nextPendingConnection()) {
        m_peer = connection;
        ++m_connectionCount;
        m_peerClosed = false;
        m_received.clear();
        if (m_piece > 0) {
            // Qt then takes no more from the system than one piece, so the client's data piles
            // up behind flow control.
            m_peer->setReadBufferSize(static_cast<qint64>(m_piece));
        }
        QObject::connect(m_peer, &QTcpSocket::readyRead, m_peer, [this, connection] {
            if (connection == m_peer && m_piece == 0) {
                readPeer();
            }
        });
        QObject::connect(m_peer, &QTcpSocket::disconnected, m_peer, [this, connection] {
            if (connection == m_peer) {
                if (m_piece == 0) {
                    readPeer();
                }
                m_peerClosed = true;
            }
        });
    }
}

void SubmissionServer::readPeer() {
    if (m_peer == nullptr || m_peer->bytesAvailable() == 0) {
        return;
    }
    const QByteArray data =
        m_piece == 0 ? m_peer->readAll() : m_peer->read(static_cast<qint64>(m_piece));
    m_received.append(data.constData(), static_cast<std::size_t>(data.size()));
    if (!m_replyAt.empty() && m_received.ends_with(m_replyAt)) {
        m_replyAt.clear();
        send(m_reply);
        closePeer();
    }
}

}  // namespace zrk::testing
