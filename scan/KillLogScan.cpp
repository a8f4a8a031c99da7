// Reading a whole kill log into a fresh ScanResult.
#include "scan/KillLogScan.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "scan/ScanItem.h"
#include "text/ItemFile.h"

namespace zrk {

namespace {

/// The fewest bytes a kill record with its line end takes, as in "7/3/7/2" CR LF.
constexpr std::uintmax_t kShortestRecordBytes = 9;
/// The most items a kill log may hold.
constexpr std::uintmax_t kMostItems = 32767;

/// Reserves the record columns for the items a log of `path`'s size holds when it is all
/// kill records, so that they are not moved again and again as a long log fills them.
void ReserveColumns(ScanResult& result, const std::string& path) {
    std::error_code unknownSize;
    const std::uintmax_t bytes = std::filesystem::file_size(path, unknownSize);
    if (unknownSize) {
        return;
    }
    const auto entries =
        static_cast<std::size_t>(std::min(bytes / kShortestRecordBytes + 1, kMostItems));
    result.me.reserve(entries);
    result.victim.reserve(entries);
    result.killer.reserve(entries);
    result.type.reserve(entries);
}

}  // namespace

ScanResult ScanKillLog(const std::string& path) {
    ItemReader reader = OpenItemReader(path, "the kill log");
    ScanResult result;
    ReserveColumns(result, path);
    try {
        // The end test comes before each read, so an empty log gives no item at all.
        while (!AtEnd(reader)) {
            ScanItem(result, ReadItemView(reader));
        }
    } catch (...) {
        CloseItemReader(reader);
        throw;
    }
    CloseItemReader(reader);
    return result;
}

}  // namespace zrk
