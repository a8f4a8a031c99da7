// zrk-stats --send: the Connect and Send Data commands on the tool's window, with the Qt event
// loop run between them as the window's own loop would run.
#include "cli/StatsSubmission.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "cli/EventLoop.h"
#include "cli/StatsTool.h"
#include "commands/ConnectCommand.h"
#include "commands/DataArrivalCommand.h"
#include "commands/SendCommand.h"

namespace zrk {

namespace {

/// Whether the connection is still on its way: the host being looked up or the connection
/// being made.
bool IsConnecting(int state) {
    return state >= kStateConnectionPending && state <= kStateConnecting;
}

/// The tool's window as the commands of the submission see it: the fields, buttons and TCP
/// client of the window the search filled, but each message goes to `err` as a line the
/// moment it is shown and is not kept, so that a server that goes on sending costs no memory.
class PrintingWindow : public ClientWindow {
public:
    PrintingWindow(InMemoryWindow& window, std::ostream& err) : m_window(window), m_err(err) {}

    std::string text(TextField field) const override { return m_window.text(field); }
    void setText(TextField field, std::string text) override {
        m_window.setText(field, std::move(text));
    }
    void setCaption(TotalLabel label, const std::string& caption) override {
        m_window.setCaption(label, caption);
    }
    void setEnabled(CommandButton button, bool enabled) override {
        m_window.setEnabled(button, enabled);
    }
    const std::string& sSummaryRow() const override { return m_window.sSummaryRow(); }
    void setSummaryRow(std::string row) override { m_window.setSummaryRow(std::move(row)); }
    void showMessage(const std::string& text, const std::string& /*title*/,
                     MessageIcon /*icon*/) override {
        m_err << text << '\n';
        m_err.flush();
    }
    void playSound(const std::string& path) override { m_window.playSound(path); }
    TcpClient& tcpClient() override { return m_window.tcpClient(); }

private:
    InMemoryWindow& m_window;
    std::ostream& m_err;
};

/// While it lives, data from the server is acknowledged on `shown`; afterwards on `window`
/// again, as the window binds it itself.
class DataArrivalBinding {
public:
    DataArrivalBinding(QtTcpClient& client, InMemoryWindow& window, ClientWindow& shown)
        : m_client(client), m_window(window) {
        m_client.setDataArrivalHandler(
            [&shown](std::int32_t bytesTotal) { tcpClient_DataArrival(shown, bytesTotal); });
    }
    ~DataArrivalBinding() {
        m_client.setDataArrivalHandler([&window = m_window](std::int32_t bytesTotal) {
            tcpClient_DataArrival(window, bytesTotal);
        });
    }
    DataArrivalBinding(const DataArrivalBinding&) = delete;
    DataArrivalBinding& operator=(const DataArrivalBinding&) = delete;

private:
    QtTcpClient& m_client;
    InMemoryWindow& m_window;
};

/// Runs the event loop until the client has handed every byte to the system, and tells whether
/// it has. A connection that ends first, or a server that takes nothing for `stallLimit`,
/// stops the wait with a message on `err`.
bool WaitUntilWritten(const QtTcpClient& client, std::chrono::milliseconds stallLimit,
                      std::ostream& err) {
    while (client.bytesToWrite() > 0) {
        const std::int64_t left = client.bytesToWrite();
        if (client.State() != kStateConnected) {
            err << "zrk-stats: the connection ended with " << left
                << " bytes of the submission not yet sent\n";
            return false;
        }
        const bool moved = RunEventsUntil(
            [&] { return client.bytesToWrite() < left || client.State() != kStateConnected; },
            stallLimit);
        if (!moved) {
            err << "zrk-stats: the server took no data for "
                << std::chrono::duration<double>(stallLimit).count() << " seconds; " << left
                << " bytes of the submission were not sent\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int SubmitPage(InMemoryWindow& window, QtTcpClient& client, const SubmissionOptions& options,
               std::ostream& err) {
    PrintingWindow shown(window, err);
    const DataArrivalBinding binding(client, window, shown);
    cmdConnect_Click(shown, ConnectOptions{.port = options.port});
    // A connection still under way at the limit takes the Send command's own path for it.
    RunEventsUntil([&] { return !IsConnecting(client.State()); }, options.connectTimeout);
    const SendOutcome outcome = cmdsend_Click(shown);
    if (outcome != SendOutcome::Sent || !WaitUntilWritten(client, options.connectTimeout, err)) {
        return kStatsToolSubmissionFailure;
    }
    // Replies are acknowledged as they come, until the limit or until the server has closed
    // the connection and everything it sent has been taken.
    RunEventsUntil([&] { return client.State() != kStateConnected && client.waitingBytes() == 0; },
                   options.wait);
    // Bytes handed to the system are not yet taken by the server: one that closes at once
    // drops them unread, and the system reports that close like any other. A server that
    // closes without a word has therefore not been heard to take the submission.
    if (client.State() != kStateConnected && client.bytesArrived() == 0) {
        err << "zrk-stats: the server closed the connection without a reply, so it may not "
               "have taken the submission\n";
        return kStatsToolSubmissionFailure;
    }
    return kStatsToolSuccess;
}

}  // namespace zrk
