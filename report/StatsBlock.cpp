// The statistics block of one search and its insertion into the page text.
#include "report/StatsBlock.h"

#include <algorithm>
#include <cstddef>

#include "report/StatsBlockTexts.h"
#include "report/StatsBlockWriter.h"
#include "text/NumberText.h"
#include "text/StringHelpers.h"

namespace zrk {

namespace {

void AppendTallyRow(StatsBlockWriter& writer, std::string_view sRowTemplate, std::string_view label,
                    const WeaponTally& tally) {
    writer.appendRow(sRowTemplate, label, PaddedIntText(tally.nKills), PaddedIntText(tally.nDeaths),
                     PaddedIntText(tally.nSuicides));
}

// The entries of the type column that stand for items of the log.
std::size_t LoggedEntryCount(const ScanResult& result) {
    const auto items = static_cast<std::size_t>(std::max<int>(result.nItemCount, 0));
    return std::min(items, result.type.size());
}

}  // namespace

void AppendStatsRow(std::string& block, std::string_view sRowTemplate, std::string_view label,
                    std::string_view t2, std::string_view t3, std::string_view t4) {
    StatsBlockWriter(block).appendRow(sRowTemplate, label, t2, t3, t4);
}

std::string BuildStatsBlock(ScanResult& result, std::string_view sRowTemplate) {
    MarkDuplicateTypes(result.type);
    const std::size_t entries = LoggedEntryCount(result);
    const auto rows = static_cast<std::size_t>(
        std::count_if(result.type.begin(), result.type.begin() + entries,
                      [](const std::string& text) { return text != kDuplicateMark; }));

    std::string block = ObjectiveTotalsText(result);
    block.reserve(block.size() + (rows + 2) * sRowTemplate.size() + kStatsFooter.size());
    StatsBlockWriter writer(block);
    writer.appendRow(sRowTemplate, "Weapon:", "Kills:", "Deaths:", "Suicides:");
    for (std::size_t position = 0; position < entries; ++position) {
        const std::string& type = result.type[position];
        if (const auto index = FindWeapon(type)) {
            AppendTallyRow(writer, sRowTemplate, WeaponTable()[*index].name,
                           result.weaponTallies[*index]);
        } else if (type != kDuplicateMark) {
            AppendTallyRow(writer, sRowTemplate, kUnknownTypeName, result.UnknownTally);
        }
    }
    writer.appendRow(sRowTemplate,
                     "Total Kills / Deaths / Suicides:", PaddedIntText(result.nTotalKills),
                     PaddedIntText(result.nTotalDeaths), PaddedIntText(result.nTotalSuicides));
    // The footer comes after the last replacement, so its text is never searched.
    block += kStatsFooter;
    return block;
}

std::string InsertStatsBlock(std::string_view pageText, std::string_view sStatsHtml) {
    return Replace(pageText, kStatsMarker, sStatsHtml);
}

}  // namespace zrk
