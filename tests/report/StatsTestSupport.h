// Small helpers for the stats page tests: hand-built scan results, the block alone, its rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/StatsBlock.h"
#include "report/StatsBlockTexts.h"
#include "scan/ScanResult.h"

namespace zrk::testing {

/// A scan result whose type column is `types`, one entry per item, all counters 0.
inline ScanResult ResultWithTypes(std::vector<std::string> types) {
    ScanResult result;
    result.nItemCount = static_cast<std::int16_t>(types.size());
    result.me.resize(types.size());
    result.victim.resize(types.size());
    result.killer.resize(types.size());
    result.type = std::move(types);
    return result;
}

/// The counters of table code `code` in `result`.
inline WeaponTally& TallyOf(ScanResult& result, int code) {
    return result.weaponTallies[WeaponIndex(code)];
}

/// The statistics block of `result` as the page shows it: the page of a text that is only the
/// marker. Marks the repeated entries of `result.type`, as the page does.
inline std::string StatsBlockOf(ScanResult& result, std::string_view sRowTemplate) {
    return BuildStatsPage(result, sRowTemplate, kStatsMarker);
}

/// The rows of `block`: what stands between the objective totals of `result` and the footer.
/// Fails the test when the block does not have that frame.
inline std::string RowsOf(std::string_view block, const ScanResult& result) {
    const std::string objectives = ObjectiveTotalsText(result);
    const bool framed = block.size() >= objectives.size() + kStatsFooter.size() &&
                        block.starts_with(objectives) && block.ends_with(kStatsFooter);
    EXPECT_TRUE(framed) << block;
    if (!framed) {
        return {};
    }
    return std::string(
        block.substr(objectives.size(), block.size() - objectives.size() - kStatsFooter.size()));
}

}  // namespace zrk::testing
