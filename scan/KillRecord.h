// Kill records: their storing in the record columns, their classification as a kill, death or
// suicide, and the fast path for the plain records almost every kill log is made of.
#pragma once

#include <cstdint>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// Splits the cleaned record text at "/" and stores its first four fields at entry `n` of the
/// record columns; fewer than four fields raises 9, naming the item.
void StoreRecord(ScanResult& result, std::string_view record, std::int16_t n);

/// Stores `item`, a kill record that still holds control characters, as StoreRecord stores
/// its cleaned text, without a cleaned copy of the whole item: it is cut where the cleaned
/// text is cut, and only the four fields kept are cleaned as they are copied.
void StoreRecordRemovingControls(ScanResult& result, std::string_view item, std::int16_t n);

/// Counts the record at entry `n` as a kill, death or suicide under its type code.
void ClassifyRecord(ScanResult& result, std::int16_t n);

/// Stores and classifies `item` as StoreRecord and ClassifyRecord do, as entry `n`, when it
/// is a plain kill record: digits and "/" only, with three ids of 1 to 15 digits and a type
/// that is not an empty field before a "/". Such an item holds no keyword and nothing to
/// clean, and its ids are read while it is cut. Gives false, changing nothing, for any other
/// item.
bool StorePlainRecord(ScanResult& result, std::string_view item, std::int16_t n);

}  // namespace zrk
