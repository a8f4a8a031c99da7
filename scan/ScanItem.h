// The handling of one kill-log item: clean-up, objective keywords and kill records.
#pragma once

#include <string_view>

#include "scan/ControlCharacters.h"
#include "scan/ScanResult.h"

namespace zrk {

/// Counts one kill-log item into `result`: cleans it, adds 1 to each objective whose keyword
/// it holds, stores and classifies it when it holds a "/", and advances nItemCount.
void ScanItem(ScanResult& result, std::string_view item);

}  // namespace zrk
