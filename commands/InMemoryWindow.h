// A main window held in memory: the window of the tests and of zrk-stats.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/ClientWindow.h"

namespace zrk {

/// A message box that was shown, in the order shown.
struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
    bool operator==(const ShownMessage&) const = default;
};

/// Holds the fields, captions and button states, and records messages and sounds instead of
/// showing or playing them. It starts as the real window opens: initial contents, empty
/// labels, all buttons enabled.
///
/// Its TCP client is either one it is given, which it does not own, or a client of its own
/// that never connects (OfflineTcpClient), for uses that have no network. As the real window
/// does, it runs tcpClient_DataArrival on itself whenever the client reports data.
class InMemoryWindow : public ClientWindow {
public:
    /// A window whose TCP client never connects.
    InMemoryWindow();
    /// A window that uses `client`, which must outlive it.
    explicit InMemoryWindow(TcpClient& client);
    /// Unbinds the data-arrival event from the client, which may outlive the window.
    ~InMemoryWindow() override;
    InMemoryWindow(const InMemoryWindow&) = delete;
    InMemoryWindow& operator=(const InMemoryWindow&) = delete;

    std::string text(TextField field) const override;
    void setText(TextField field, std::string text) override;
    void setCaption(TotalLabel label, const std::string& caption) override;
    void setEnabled(CommandButton button, bool enabled) override;
    const std::string& sSummaryRow() const override { return m_summaryRow; }
    void setSummaryRow(std::string row) override { m_summaryRow = std::move(row); }
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    void playSound(const std::string& path) override;
    TcpClient& tcpClient() override { return *m_client; }

    const std::string& caption(TotalLabel label) const;
    bool isEnabled(CommandButton button) const;
    const std::vector<ShownMessage>& messages() const { return m_messages; }
    /// Hands each message shown from now on to `sink` instead of keeping it, or keeps them
    /// again when `sink` is empty: zrk-stats prints the messages of a submission as they come,
    /// so that a server that goes on sending costs no memory.
    void setMessageSink(std::function<void(const ShownMessage&)> sink) {
        m_messageSink = std::move(sink);
    }
    const std::vector<std::string>& soundsPlayed() const { return m_sounds; }

private:
    InMemoryWindow(std::unique_ptr<TcpClient> ownClient, TcpClient* client);

    // Set only when the window holds a client of its own; declared first so that it goes last.
    std::unique_ptr<TcpClient> m_ownClient;
    TcpClient* m_client;
    std::map<TextField, std::string> m_fields;
    std::map<TotalLabel, std::string> m_captions;
    std::map<CommandButton, bool> m_enabled;
    std::string m_summaryRow;
    std::vector<ShownMessage> m_messages;
    std::function<void(const ShownMessage&)> m_messageSink;
    std::vector<std::string> m_sounds;
};

}  // namespace zrk
