// Small helpers for the scan tests: feeding items and checking raised errors.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "scan/ScanItem.h"
#include "scan/ScanResult.h"
#include "text/Error.h"

namespace zrk::testing {

/// Passes `items` to ScanItem one after the other, in order, on `result`.
inline ScanResult& ScanItems(ScanResult& result, std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) {
        ScanItem(result, item);
    }
    return result;
}

/// The result of scanning `items` from a fresh ScanResult.
inline ScanResult ScanItems(std::initializer_list<std::string_view> items) {
    ScanResult result;
    ScanItems(result, items);
    return result;
}

/// Expects `action` to raise a zrk::Error with `number` and exactly `description`.
inline void ExpectError(const std::function<void()>& action, int number,
                        std::string_view description) {
    try {
        action();
        ADD_FAILURE() << "no error raised; expected " << number << ": " << description;
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), number);
        EXPECT_EQ(error.description(), description);
    }
}

}  // namespace zrk::testing
