// The handling of one kill-log item: clean-up, objective keywords and kill records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// Removes the control characters U+0008, U+000B, U+000C, U+0010 and U+0011 from `item`.
std::string CleanControlCharacters(std::string_view item);

/// Counts one kill-log item into `result`: cleans it, adds 1 to each objective whose keyword
/// it holds, stores and classifies it when it holds a "/", and advances nItemCount.
void ScanItem(ScanResult& result, std::string_view item);

}  // namespace zrk
