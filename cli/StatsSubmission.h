// zrk-stats --send: the Connect and Send Data commands on the tool's window, with the Qt event
// loop run between them as the window's own loop would run.
#pragma once

#include <iosfwd>

#include "cli/SubmissionRequest.h"
#include "commands/InMemoryWindow.h"
#include "net/QtTcpClient.h"

namespace zrk {

/// Submits what `window` holds to the address in its txtip through `client`, the window's
/// own TCP client: presses Connect, waits until the connection is made or has failed, presses
/// Send Data, waits until every byte is written and then for replies. Every message the
/// commands show goes to `err` as a line, as it is shown, and is not kept in `window`:
/// "Information Recieved" for each reply, the words and state number of a failed connection.
/// Gives 0 when the submission was written whole and the server did not then close the
/// connection without a reply, else kStatsToolSubmissionFailure.
int SubmitPage(InMemoryWindow& window, QtTcpClient& client, const SubmissionOptions& options,
               std::ostream& err);

}  // namespace zrk
