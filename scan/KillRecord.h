// The fast path of the scan for the items almost every kill log is made of.
#pragma once

#include <cstdint>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// Stores and classifies `item` as StoreRecord and ClassifyRecord do, as entry `n`, when it
/// is a plain kill record: digits and "/" only, with three ids of 1 to 15 digits and a type
/// that is not an empty field before a "/". Such an item holds no keyword and nothing to
/// clean, and its ids are read while it is cut. Gives false, changing nothing, for any other
/// item.
bool StorePlainRecord(ScanResult& result, std::string_view item, std::int16_t n);

}  // namespace zrk
