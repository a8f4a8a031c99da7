// The statistics block of one search, built straight into the page text at its markers.
// Checked against tests/report/LiteralStatsPage.h by tests/report/StatsPageDifferentialTest.cpp.
#pragma once

#include <string>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// The marker in the page text that the block replaces.
inline constexpr std::string_view kStatsMarker = "<stats>";

/// The page text with the statistics block of `result` in place of every "<stats>" (exact, case
/// included). The block holds the objective totals, the header row, one row per distinct type
/// text in order of first occurrence, the totals row and the footer; it is built in the one
/// buffer of the page, as block and page can each run to megabytes. Marks the repeated entries
/// of `result.type` on the way, also when the page holds no marker.
std::string BuildStatsPage(ScanResult& result, std::string_view sRowTemplate,
                           std::string_view pageText);

}  // namespace zrk
