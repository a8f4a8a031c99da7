// zrk-stats: the Search command without a window, for scripts that rebuild a page.
//
// The tool fills an InMemoryWindow as the window opens (the settings file, or the initial
// contents), lets the command line replace the four working fields, runs cmdsearch_Click on
// it and writes out the page text, the totals and the summary row that the search left. With
// --send it then runs cmdConnect_Click and cmdsend_Click on the same window, whose TCP client
// is a QtTcpClient driven by a Qt event loop (StatsSubmission.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zrk {

/// The exit code of a completed search (and submission), --help and --version.
inline constexpr int kStatsToolSuccess = 0;
/// The exit code of a failed search, or of a page, output or summary file that failed.
inline constexpr int kStatsToolFailure = 1;
/// The exit code of a command line that cannot be taken, and of --send without a password.
inline constexpr int kStatsToolUsageError = 2;
/// The exit code of a submission that failed: no connection, or not every byte written.
inline constexpr int kStatsToolSubmissionFailure = 3;

/// Runs zrk-stats in the working folder with `args` (the arguments after the program name),
/// reading a page given as "-" from `in`, writing the page to `out` and the totals and every
/// error to `err`; gives the exit code.
int RunStatsTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace zrk
