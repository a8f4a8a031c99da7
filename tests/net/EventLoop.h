// The Qt event loop for the network tests: the application object and a wait that runs it.
#pragma once

#include <chrono>
#include <functional>

namespace zrk::testing {

/// Creates the QCoreApplication of the test program on first use; the sockets need its loop.
void EnsureApplication();

/// Runs a nested event loop until `condition` holds or `limit` has passed, and tells whether
/// `condition` holds; the loop is the same kind that a modal message box runs.
bool SpinUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace zrk::testing
