// Test support: runs a piece of code and gives the program error it raised, if any.
#include "tests/support/RaisedError.h"

#include <gtest/gtest.h>

namespace zrk::testing {

std::optional<Error> CaughtError(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

Error ExpectRaised(const std::function<void()>& action) {
    if (std::optional<Error> error = CaughtError(action)) {
        return *error;
    }
    ADD_FAILURE() << "no error raised";
    return Error(0, "");
}

void ExpectError(const std::function<void()>& action, int number, std::string_view description) {
    const Error error = ExpectRaised(action);
    EXPECT_EQ(error.number(), number);
    EXPECT_EQ(error.description(), description);
}

}  // namespace zrk::testing
