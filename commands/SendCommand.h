// The Send command: the submission of password, alias, summary row and page to the server.
#pragma once

#include <string_view>

#include "commands/ClientWindow.h"

namespace zrk {

/// The token between the pieces of the submission.
inline constexpr std::string_view kSeparator = "7|~";

/// Whether the submission went to the TCP client. The window ignores it; zrk-stats exits with
/// its own status when nothing was sent.
enum class SendOutcome { Sent, NotSent };

/// When the connection is open (state 7): sends the password, the alias, the summary row and
/// the page, separated by kSeparator, after putting the origin comment in front of the page in
/// txthtmlinfo, and disables "Send Data"; the connection stays open. Otherwise shows the state,
/// and when it then reads 6 (still connecting) or 9 (failed) says so, enables "Connect" and
/// "Send Data" and closes the connection.
SendOutcome cmdsend_Click(ClientWindow& window);

}  // namespace zrk
