// The statistics block and its insertion into the page text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scan/ScanResult.h"

namespace zrk {

/// The marker in the page text that the block replaces.
inline constexpr std::string_view kStatsMarker = "<stats>";

/// Appends one row to `block`: `sRowTemplate` with "%1" replaced by `label`, after which the
/// number placeholders "%2", "%3" and "%4" take `t2`, `t3` and `t4`, including one that forms
/// where the previous row ends in "%" and this one begins with 2, 3 or 4. It looks through
/// `block` once for placeholders; BuildStatsBlock appends its rows without doing so.
void AppendStatsRow(std::string& block, std::string_view sRowTemplate, std::string_view label,
                    std::string_view t2, std::string_view t3, std::string_view t4);

/// Builds the statistics block from a finished scan: objective totals, header row, one row per
/// distinct type text in order of first occurrence, totals row and footer. Marks the repeated
/// entries of `result.type` on the way.
std::string BuildStatsBlock(ScanResult& result, std::string_view sRowTemplate);

/// The page text with every "<stats>" (exact, case included) replaced by `sStatsHtml`.
std::string InsertStatsBlock(std::string_view pageText, std::string_view sStatsHtml);

/// The page text with the statistics block of `result` in place of every "<stats>": the text
/// of InsertStatsBlock(pageText, BuildStatsBlock(result, sRowTemplate)), built in one buffer
/// rather than a block and then a page, both of which can run to megabytes. Marks the repeated
/// entries of `result.type` on the way.
std::string BuildStatsPage(ScanResult& result, std::string_view sRowTemplate,
                           std::string_view pageText);

}  // namespace zrk
