// The TCP client over Qt Network: a QTcpSocket driven by the Qt event loop.
#include "net/QtTcpClient.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <algorithm>
#include <limits>
#include <utility>

#include "net/PreferredAddress.h"

namespace zrk {

QtTcpClient::QtTcpClient() : m_context(new QObject), m_socket(new QTcpSocket) {
    // Qt reads no more than this from the system at a time, and every read is taken at once,
    // so the socket's own buffer never grows past it.
    m_socket->setReadBufferSize(static_cast<qint64>(kWaitingLimit));
    QObject::connect(m_socket.get(), &QTcpSocket::connected, m_context.get(),
                     [this] { connectionMade(); });
    QObject::connect(m_socket.get(), &QTcpSocket::errorOccurred, m_context.get(),
                     [this](QAbstractSocket::SocketError error) {
                         connectionEnded(error == QAbstractSocket::RemoteHostClosedError);
                     });
    QObject::connect(m_socket.get(), &QTcpSocket::disconnected, m_context.get(),
                     [this] { connectionEnded(true); });
    QObject::connect(m_socket.get(), &QTcpSocket::readyRead, m_context.get(),
                     [this] { takeArrivedData(); });
}

QtTcpClient::~QtTcpClient() {
    // Closing the socket emits its signals; none may reach a client that is half destroyed.
    QObject::disconnect(m_socket.get(), nullptr, m_context.get(), nullptr);
}

void QtTcpClient::setRemoteHost(const std::string& sHost) {
    m_sHost = sHost;
}

void QtTcpClient::setRemotePort(int nPort) {
    m_nPort = nPort;
}

void QtTcpClient::Connect() {
    // A Connect while connected or connecting starts over, as the user asked for a new connection.
    Close();
    if (m_sHost.empty() || m_nPort < 1 || m_nPort > 65535) {
        m_state = kStateError;
        return;
    }
    const QString host = QString::fromStdString(m_sHost);
    // A typed IP address needs no lookup; looking it up would ask for its name instead.
    if (const QHostAddress address(host); !address.isNull()) {
        m_state = kStateConnecting;
        m_socket->connectToHost(address, static_cast<quint16>(m_nPort));
        return;
    }
    m_state = kStateResolvingHost;
    const std::uint64_t attempt = m_attempt;
    // The lookup answers to a relay of its own rather than to the client: Qt leaks the callback
    // of a lookup whose receiver is destroyed before the answer comes. The relay goes with the
    // answer, which reaches the client only while the client exists.
    auto* relay = new QObject;
    const QPointer<QObject> client = m_context.get();
    QHostInfo::lookupHost(host, relay, [this, client, relay, attempt](const QHostInfo& info) {
        relay->deleteLater();
        if (client) {
            hostFound(attempt, info);
        }
    });
}

int QtTcpClient::State() const {
    return m_state;
}

void QtTcpClient::SendData(std::string_view sData) {
    if (m_state != kStateConnected || sData.empty()) {
        return;
    }
    // QTcpSocket keeps everything in its write buffer and writes it as the system takes it, so
    // the call never waits for a slow reader.
    m_socket->write(sData.data(), static_cast<qint64>(sData.size()));
}

std::string QtTcpClient::LocalIP() const {
    QHostAddress address = m_socket->localAddress();
    // An IPv6 socket that talks to an IPv4 peer has an IPv4-mapped local address; the user knows
    // it in its dotted form.
    bool isIPv4 = false;
    if (const quint32 ipv4 = address.toIPv4Address(&isIPv4); isIPv4) {
        address = QHostAddress(ipv4);
    }
    return address.toString().toStdString();
}

std::string QtTcpClient::LocalHostName() const {
    return QHostInfo::localHostName().toStdString();
}

std::string QtTcpClient::GetData() {
    return std::exchange(m_waiting, {});
}

void QtTcpClient::Close() {
    // A lookup under way runs to its end and its answer is ignored; Qt's abortHostLookup would
    // leak the callback.
    ++m_attempt;
    m_socket->abort();
    m_state = kStateClosed;
    m_waiting.clear();
    m_arrivedSinceEvent = 0;
    m_bytesArrived = 0;
}

void QtTcpClient::setDataArrivalHandler(std::function<void(std::int32_t bytesTotal)> handler) {
    m_handler = std::move(handler);
}

std::int64_t QtTcpClient::bytesToWrite() const {
    return m_socket->bytesToWrite();
}

std::size_t QtTcpClient::waitingBytes() const {
    return m_waiting.size();
}

std::int64_t QtTcpClient::bytesArrived() const {
    return m_bytesArrived;
}

void QtTcpClient::hostFound(std::uint64_t attempt, const QHostInfo& info) {
    if (attempt != m_attempt) {
        return;
    }
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        m_state = kStateError;
        return;
    }
    m_state = kStateConnecting;
    m_socket->connectToHost(PreferredAddress(info.addresses()), static_cast<quint16>(m_nPort));
}

void QtTcpClient::connectionMade() {
    if (m_state == kStateConnecting) {
        m_state = kStateConnected;
    }
}

void QtTcpClient::connectionEnded(bool closedByServer) {
    // The data the server sent before it closed still counts as arrived.
    takeArrivedData();
    if (m_state == kStateConnected && closedByServer) {
        m_state = kStateClosing;
    } else if (m_state == kStateConnecting || m_state == kStateConnected) {
        m_state = kStateError;
    }
}

void QtTcpClient::takeArrivedData() {
    if (m_socket->bytesAvailable() <= 0) {
        return;
    }
    const QByteArray data = m_socket->readAll();
    const std::size_t room = kWaitingLimit - std::min(m_waiting.size(), kWaitingLimit);
    m_waiting.append(data.constData(), std::min(room, static_cast<std::size_t>(data.size())));
    m_arrivedSinceEvent += data.size();
    m_bytesArrived += data.size();
    postDataArrival();
}

void QtTcpClient::postDataArrival() {
    if (m_eventPosted || m_inHandler) {
        return;
    }
    m_eventPosted = true;
    QMetaObject::invokeMethod(
        m_context.get(), [this] { raiseDataArrival(); }, Qt::QueuedConnection);
}

void QtTcpClient::raiseDataArrival() {
    m_eventPosted = false;
    const std::int64_t arrived = std::exchange(m_arrivedSinceEvent, 0);
    if (arrived == 0 || !m_handler) {
        return;
    }
    // A copy, so that a handler that sets another handler does not destroy the running one.
    const auto handler = m_handler;
    m_inHandler = true;
    handler(static_cast<std::int32_t>(
        std::min<std::int64_t>(arrived, std::numeric_limits<std::int32_t>::max())));
    m_inHandler = false;
    if (m_arrivedSinceEvent > 0) {
        postDataArrival();
    }
}

}  // namespace zrk
