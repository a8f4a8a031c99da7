// The built zrk-stats program run as a script runs it, with its streams in files.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace zrk::testing {

/// What one run of the program gave: its exit code (-1 when a signal ended it) and its streams.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs zrk-stats with `args` in the working folder and the environment of the test, its
/// standard input holding `in`. Its standard output goes to `outPath`, or when that is empty to
/// a file in `streams` that is read back; its standard error always goes to `streams`. While
/// the program runs, `whileRunning` is called again and again when given, so that a test can
/// serve the program meanwhile; otherwise the test just waits.
ProgramRun RunProgram(const std::vector<std::string>& args, std::string_view in,
                      const TempFolder& streams, const std::string& outPath = "",
                      const std::function<void()>& whileRunning = {});

}  // namespace zrk::testing
