// Reading a whole kill log into a fresh ScanResult.
#include "scan/KillLogScan.h"

#include <algorithm>
#include <cstddef>

#include "files/ItemFile.h"
#include "scan/ScanItem.h"
#include "text/Counter16.h"

namespace zrk {

ScanResult ScanKillLog(const std::string& path) {
    // The log is read whole and its file closed here, so a failure further on leaves no file
    // open.
    ItemReader reader = OpenItemReader(path, "the kill log");
    ScanResult result;
    // Room for every item the log can hold, so that the columns are never moved while a long
    // log fills them. A log of more items fails at the first one too many.
    result.reserveColumns(
        std::min(ItemsLeftAtMost(reader), static_cast<std::size_t>(kCounter16Max)));
    // The end test comes before each read, so an empty log gives no item at all.
    while (!AtEnd(reader)) {
        ScanItem(result, ReadItemView(reader));
    }
    CloseItemReader(reader);
    return result;
}

}  // namespace zrk
