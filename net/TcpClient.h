// The TCP client that the commands talk to: the members and state numbers they rely on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zrk {

/// The published state numbers of the TCP client.
enum TcpState : int {
    kStateClosed = 0,
    kStateOpen = 1,
    kStateListening = 2,
    kStateConnectionPending = 3,
    kStateResolvingHost = 4,
    kStateHostResolved = 5,
    kStateConnecting = 6,
    kStateConnected = 7,
    kStateClosing = 8,
    kStateError = 9
};

/// A TCP client that makes one connection at a time in the background and reports only through
/// its state number and its data-arrival notification.
class TcpClient {
public:
    virtual ~TcpClient() = default;

    /// Sets the host of the next Connect: a host name or an IP address, taken as typed.
    virtual void setRemoteHost(const std::string& sHost) = 0;
    /// Sets the port of the next Connect.
    virtual void setRemotePort(int nPort) = 0;
    /// Starts the connection to the remote host and port and returns at once; progress and
    /// failure show only in State().
    virtual void Connect() = 0;
    /// The state number of the connection (TcpState).
    virtual int State() const = 0;
    /// Queues `sData` for sending; pieces go out in the order of the calls, with nothing added.
    virtual void SendData(std::string_view sData) = 0;
    /// The local address of the open connection in its usual text form (dotted for IPv4).
    virtual std::string LocalIP() const = 0;
    /// The local machine's name.
    virtual std::string LocalHostName() const = 0;
    /// Takes all the data from the server that is waiting, as text.
    virtual std::string GetData() = 0;
    /// Ends the connection or the attempt; afterwards State() is 0 and a new Connect can start.
    virtual void Close() = 0;
    /// Sets the handler of the DataArrival notification (bytesTotal), called on the event thread.
    virtual void setDataArrivalHandler(std::function<void(std::int32_t bytesTotal)> handler) = 0;
};

}  // namespace zrk
