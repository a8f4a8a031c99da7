// Small helpers for the scan tests: feeding items to the scan.
#pragma once

#include <initializer_list>
#include <string_view>

#include "scan/ScanItem.h"
#include "scan/ScanResult.h"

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

}  // namespace zrk::testing
