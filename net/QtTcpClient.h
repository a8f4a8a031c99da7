// The TCP client over Qt Network: a QTcpSocket driven by the Qt event loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/TcpClient.h"

class QHostInfo;
class QObject;
class QTcpSocket;

namespace zrk {

/// The TCP client over one QTcpSocket. Everything runs on the thread of the Qt event loop that
/// owns it; no call blocks.
///
/// The connection: Connect looks a host name up itself (state 4) so that it can prefer an IPv4
/// address, then connects (state 6; a typed IP address goes straight here) and reads 7 once
/// connected. A server that closes the
/// connection leaves state 8 until Close; a lookup, a connect or a connection that fails leaves
/// state 9, and so does a Connect that cannot start at all (no host, a port out of range).
/// Connect while a connection or an attempt is under way closes it first and starts anew.
///
/// Data from the server: it is read from the socket as soon as it arrives, so that neither the
/// socket's buffer nor the server is held up by a handler that takes its time. At most
/// kWaitingLimit bytes of it are kept for GetData; the rest is counted and thrown away, so
/// memory stays flat however much the server sends. The DataArrival handler runs from a posted
/// event, never from inside the socket's own notification, and never while it is still running:
/// a handler that runs a nested event loop (a modal message box) sees the data that arrives
/// meanwhile in one more event after it returns.
class QtTcpClient : public TcpClient {
public:
    /// The most bytes from the server that wait for GetData; later bytes are counted only.
    static constexpr std::size_t kWaitingLimit = 64 * 1024;

    /// A closed client, with no host and no port yet.
    QtTcpClient();
    ~QtTcpClient() override;
    QtTcpClient(const QtTcpClient&) = delete;
    QtTcpClient& operator=(const QtTcpClient&) = delete;

    void setRemoteHost(const std::string& sHost) override;
    void setRemotePort(int nPort) override;
    void Connect() override;
    int State() const override;
    /// Queues `sData` for sending; without an open connection (any state but 7) it is dropped.
    void SendData(std::string_view sData) override;
    /// The local address of the open connection; empty when there is none.
    std::string LocalIP() const override;
    std::string LocalHostName() const override;
    std::string GetData() override;
    /// Ends the connection at once; data not yet written is dropped, so a caller that needs it
    /// delivered waits for bytesToWrite() to reach 0 first.
    void Close() override;
    /// Sets the DataArrival handler; it must not throw, nor destroy this client.
    void setDataArrivalHandler(std::function<void(std::int32_t bytesTotal)> handler) override;

    /// The number of bytes queued by SendData and not yet handed to the operating system.
    std::int64_t bytesToWrite() const;
    /// The number of bytes from the server that GetData would return now.
    std::size_t waitingBytes() const;
    /// The number of bytes that arrived from the server since the last Connect.
    std::int64_t bytesArrived() const;

private:
    void hostFound(std::uint64_t attempt, const QHostInfo& info);
    void connectionMade();
    void connectionEnded(bool closedByServer);
    void takeArrivedData();
    void postDataArrival();
    void raiseDataArrival();

    // Declared first so that it goes last: the socket's signals, host lookups and posted events
    // all go to this context, and are dropped once it is gone.
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QTcpSocket> m_socket;
    std::string m_sHost;
    int m_nPort = 0;
    int m_state = kStateClosed;
    // Numbers each Connect, so that the answer of a lookup for an earlier one is ignored.
    std::uint64_t m_attempt = 0;
    std::string m_waiting;
    std::int64_t m_arrivedSinceEvent = 0;
    std::int64_t m_bytesArrived = 0;
    bool m_eventPosted = false;
    bool m_inHandler = false;
    std::function<void(std::int32_t)> m_handler;
};

}  // namespace zrk
