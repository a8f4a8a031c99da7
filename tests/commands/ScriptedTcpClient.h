// A TCP client for the command tests: it records every call and gives the states it is told.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/TcpClient.h"

namespace zrk::testing {

/// What the commands did, one entry per call, in the order of the calls. The client and a
/// JournalWindow write into the same journal, so a test sees the order across both.
using Journal = std::vector<std::string>;

/// Records each call as "Connect", "setRemoteHost HOST", "SendData BYTES", "State N" and so on.
/// Each read of State() takes the next of the scripted states; once they are used up, the last
/// one holds. Close gives state 0 and drops what is left of the script.
class ScriptedTcpClient : public TcpClient {
public:
    explicit ScriptedTcpClient(Journal& journal) : m_journal(journal) {}

    /// The states that the next reads of State() give, one per read.
    void scriptStates(std::vector<int> states);
    /// The local address and name that the origin comment is built from.
    void setLocalNames(std::string ip, std::string hostName);
    /// Data from the server: it waits for GetData, and the data-arrival handler is told.
    void arrive(std::string_view data);
    /// Whether a data-arrival handler is set.
    bool hasHandler() const { return static_cast<bool>(m_handler); }

    void setRemoteHost(const std::string& sHost) override;
    void setRemotePort(int nPort) override;
    void Connect() override;
    int State() const override;
    void SendData(std::string_view sData) override;
    std::string LocalIP() const override { return m_localIP; }
    std::string LocalHostName() const override { return m_localHostName; }
    std::string GetData() override;
    void Close() override;
    void setDataArrivalHandler(std::function<void(std::int32_t)> handler) override;

private:
    Journal& m_journal;
    // State() is a read to the commands, but each read takes the next scripted state.
    mutable std::deque<int> m_script;
    mutable int m_state = kStateClosed;
    std::string m_localIP = "192.0.2.7";
    std::string m_localHostName = "kestrel-pc";
    std::string m_waiting;
    std::function<void(std::int32_t)> m_handler;
};

}  // namespace zrk::testing
