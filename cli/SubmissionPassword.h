// Where the password of zrk-stats --send comes from: a file or the environment, never the
// command line, where every user of the machine could read it in the process list.
#pragma once

#include <string>

#include "cli/StatsToolArguments.h"

namespace zrk {

/// Whether the command line or the environment gives a password: --password-file, or the
/// environment variable ZRK_PASSWORD, even when it is empty.
bool HasPasswordSource(const StatsToolArguments& arguments);

/// The password of the submission: the first line of --password-file without its line end,
/// read as every file the program reads, or else the value of ZRK_PASSWORD. Raises the file
/// errors of a password file that cannot be read.
std::string SubmissionPassword(const StatsToolArguments& arguments);

}  // namespace zrk
