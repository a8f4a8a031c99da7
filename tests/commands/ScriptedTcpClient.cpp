// A TCP client for the command tests: it records every call and gives the states it is told.
#include "tests/commands/ScriptedTcpClient.h"

#include <utility>

namespace zrk::testing {

// Plays the server from memory: a test queues states and data, and the commands' calls leave
// entries in the shared journal. The handler runs inside arrive, so it can fetch the data with
// GetData before arrive returns. States must be scripted after a Close, which empties the script.
void ScriptedTcpClient::scriptStates(std::vector<int> states) {
    m_script.assign(states.begin(), states.end());
}

void ScriptedTcpClient::setLocalNames(std::string ip, std::string hostName) {
    m_localIP = std::move(ip);
    m_localHostName = std::move(hostName);
}

void ScriptedTcpClient::arrive(std::string_view data) {
    m_waiting += data;
    // The data is stored first, so that a GetData from within the handler finds it; the handler
    // gets the size of this arrival alone.
    if (m_handler) {
        m_handler(static_cast<std::int32_t>(data.size()));
    }
}

void ScriptedTcpClient::setRemoteHost(const std::string& sHost) {
    m_journal.push_back("setRemoteHost " + sHost);
}

void ScriptedTcpClient::setRemotePort(int nPort) {
    m_journal.push_back("setRemotePort " + std::to_string(nPort));
}

void ScriptedTcpClient::Connect() {
    m_journal.push_back("Connect");
}

int ScriptedTcpClient::State() const {
    // Scripted states 6 and 7 give 6, 7, 7 over three reads.
    if (!m_script.empty()) {
        m_state = m_script.front();
        m_script.pop_front();
    }
    m_journal.push_back("State " + std::to_string(m_state));
    return m_state;
}

void ScriptedTcpClient::SendData(std::string_view sData) {
    m_journal.push_back("SendData " + std::string(sData));
}

std::string ScriptedTcpClient::GetData() {
    m_journal.push_back("GetData " + m_waiting);
    return std::exchange(m_waiting, {});
}

void ScriptedTcpClient::Close() {
    m_journal.push_back("Close");
    m_script.clear();
    m_state = kStateClosed;
}

void ScriptedTcpClient::setDataArrivalHandler(std::function<void(std::int32_t)> handler) {
    m_handler = std::move(handler);
}

}  // namespace zrk::testing
