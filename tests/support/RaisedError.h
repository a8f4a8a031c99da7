// Catching the zrk::Error that a piece of code under test raises.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "text/Error.h"

namespace zrk::testing {

/// The zrk::Error that `action` raises, or nothing when it raises none.
std::optional<Error> CaughtError(const std::function<void()>& action);

/// The zrk::Error that `action` raises; when it raises none, a test failure and an Error
/// numbered 0, so that the caller's own checks fail too.
Error ExpectRaised(const std::function<void()>& action);

/// Expects `action` to raise a zrk::Error with `number` and exactly `description`.
void ExpectError(const std::function<void()>& action, int number, std::string_view description);

}  // namespace zrk::testing
