// The stats page built by its plain steps, word for word: the reference the fast code is
// compared with. Quadratic in the length of the log, so it serves small inputs only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scan/ScanResult.h"

namespace zrk::testing {

/// Compares each entry with every earlier one, current texts and marks included, and writes
/// "61524" over each entry equal to an earlier one.
void LiteralMarkDuplicateTypes(std::vector<std::string>& type);

/// Appends the template with "%1" replaced by `label`, then replaces "%2", "%3" and "%4" over
/// the whole block.
void LiteralAppendStatsRow(std::string& block, std::string_view sRowTemplate,
                           std::string_view label, std::string_view t2, std::string_view t3,
                           std::string_view t4);

/// Marks the duplicates and assembles the block row by row with LiteralAppendStatsRow.
std::string LiteralBuildStatsBlock(ScanResult& result, std::string_view sRowTemplate);

/// `sSummaryRow` with `templateText` appended and "%1" to "%4" filled over the whole of it.
std::string LiteralSummaryRow(std::string sSummaryRow, std::string_view templateText,
                              std::string_view alias, const ScanResult& result);

/// The page text with every "<stats>" replaced by `sStatsHtml`, by the one replacement the
/// insertion is: from the start, no limit, exact comparison.
std::string LiteralInsertStatsBlock(std::string_view pageText, std::string_view sStatsHtml);

/// The page cut at each "<stats>" that stands in it, left to right, with the block put in
/// each cut. Equals the insertion for any block that cannot complete a marker with the page
/// text around it, as a block that begins with "<center>" and ends with "</h4>".
std::string PageWithBlockAtEachMarker(std::string_view pageText, std::string_view sStatsHtml);

}  // namespace zrk::testing
