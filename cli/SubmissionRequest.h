// What zrk-stats --send hands to the submission module: the window a search has filled, and
// the server, the password and the waits.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "commands/ClientWindow.h"

namespace zrk {

/// How long the submission waits, and where to.
struct SubmissionOptions {
    int port;
    /// How long the connection may take, and how long a server may take no data while the
    /// submission is being written.
    std::chrono::milliseconds connectTimeout;
    /// How long to wait for replies once every byte is written.
    std::chrono::milliseconds wait;
};

/// One submission after a completed search.
struct SubmissionRequest {
    const ClientWindow& searched;  ///< the tool's window after the search
    std::string host;              ///< goes into txtip
    std::string password;          ///< goes into txtpwd
    SubmissionOptions options;
    std::ostream& err;  ///< where each message the commands show goes, as a line
};

/// The name of the module's entry point, a SubmissionEntry.
inline constexpr const char* kSubmissionEntryName = "zrk_submit_page";
/// The module's entry point: submits as SubmitPage does and gives its exit status.
using SubmissionEntry = int (*)(const SubmissionRequest& request);

}  // namespace zrk
