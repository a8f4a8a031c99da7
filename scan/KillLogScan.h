// Reading a whole kill log into a fresh ScanResult.
#pragma once

#include <string>

#include "scan/ScanResult.h"

namespace zrk {

/// Reads the kill log at `path` item by item and counts every item. Raises the errors of the
/// item input and of the scan.
ScanResult ScanKillLog(const std::string& path);

}  // namespace zrk
