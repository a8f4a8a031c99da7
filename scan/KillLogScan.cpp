// Reading a whole kill log into a fresh ScanResult.
#include "scan/KillLogScan.h"

#include "scan/ScanItem.h"
#include "text/ItemFile.h"

namespace zrk {

ScanResult ScanKillLog(const std::string& path) {
    ItemReader reader = OpenItemReader(path, "the kill log");
    ScanResult result;
    try {
        // The end test comes before each read, so an empty log gives no item at all.
        while (!AtEnd(reader)) {
            ScanItem(result, ReadItem(reader));
        }
    } catch (...) {
        CloseItemReader(reader);
        throw;
    }
    CloseItemReader(reader);
    return result;
}

}  // namespace zrk
