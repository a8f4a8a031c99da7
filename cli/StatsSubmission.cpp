// zrk-stats --send: the Connect and Send Data commands on the tool's window, with the Qt event
// loop run between them as the window's own loop would run.
#include "cli/StatsSubmission.h"

#include <cstdint>
#include <ostream>
#include <string>

#include "cli/EventLoop.h"
#include "cli/StatsTool.h"
#include "commands/ConnectCommand.h"
#include "commands/SendCommand.h"

namespace zrk {

namespace {

/// Whether the connection is still on its way: the host being looked up or the connection
/// being made.
bool IsConnecting(int state) {
    return state >= kStateConnectionPending && state <= kStateConnecting;
}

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

/// SubmitPage with every message already going to the tool's standard error.
int Submit(InMemoryWindow& window, QtTcpClient& client, const SubmissionOptions& options,
           std::ostream& err) {
    cmdConnect_Click(window, ConnectOptions{.port = options.port});
    // A connection still under way at the limit takes the Send command's own path for it.
    RunEventsUntil([&] { return !IsConnecting(client.State()); }, options.connectTimeout);
    const SendOutcome outcome = cmdsend_Click(window);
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

}  // namespace

int SubmitPage(InMemoryWindow& window, QtTcpClient& client, const SubmissionOptions& options,
               std::ostream& err) {
    // Each message goes out as a line the moment it is shown and is not kept, so that a server
    // that goes on sending costs no memory.
    window.setMessageSink([&err](const ShownMessage& message) {
        err << message.text << '\n';
        err.flush();
    });
    const int status = Submit(window, client, options, err);
    window.setMessageSink({});
    return status;
}

}  // namespace zrk
