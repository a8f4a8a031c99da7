// The TCP client of a window that has no network: no connection can even start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/TcpClient.h"

namespace zrk {

/// A TCP client that never connects. Connect fails at once and leaves state 9, as a connect
/// that cannot start does, so a Send Data after it takes the error path; Close gives state 0.
/// Nothing is ever sent or received. InMemoryWindow holds one when it is given no client.
class OfflineTcpClient : public TcpClient {
public:
    void setRemoteHost(const std::string&) override {}
    void setRemotePort(int) override {}
    void Connect() override { m_state = kStateError; }
    int State() const override { return m_state; }
    void SendData(std::string_view) override {}
    std::string LocalIP() const override { return {}; }
    std::string LocalHostName() const override { return {}; }
    std::string GetData() override { return {}; }
    void Close() override { m_state = kStateClosed; }
    /// Keeps no handler: no data ever arrives.
    void setDataArrivalHandler(std::function<void(std::int32_t)>) override {}

private:
    int m_state = kStateClosed;
};

}  // namespace zrk
