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

constexpr std::string_view kHeaderLabel = "Weapon:";
constexpr std::string_view kTotalsLabel = "Total Kills / Deaths / Suicides:";
// The widest text a number placeholder takes: a padded 32-bit counter, or a header word.
constexpr std::size_t kWidestNumberText = 11;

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

std::size_t WidestLabel() {
    std::size_t widest =
        std::max({kHeaderLabel.size(), kTotalsLabel.size(), kUnknownTypeName.size()});
    for (const WeaponEntry& entry : WeaponTable()) {
        widest = std::max(widest, entry.name.size());
    }
    return widest;
}

// The most bytes one row can add: every placeholder of the template at its widest fill, and
// one more number placeholder formed across the join. Reserving it up front lets the block
// grow without a copy; room never written costs no memory.
std::size_t WidestRow(std::string_view sRowTemplate) {
    std::size_t labels = 0;
    std::size_t numbers = 1;
    for (std::size_t at = sRowTemplate.find('%'); at != std::string_view::npos;
         at = sRowTemplate.find('%', at + 1)) {
        labels += at + 1 < sRowTemplate.size() && sRowTemplate[at + 1] == '1';
        numbers += HoldsNumberPlaceholder(sRowTemplate.substr(at, 2));
    }
    return sRowTemplate.size() + labels * WidestLabel() + numbers * kWidestNumberText;
}

// Whether `block` put in for a marker can never complete another marker with the page text
// around it: it is at least as long as a marker, does not begin with the end of one and does not
// end with the start of one.
bool IsSealedAgainstMarkers(std::string_view block) {
    if (block.size() < kStatsMarker.size()) {
        return false;
    }
    for (std::size_t cut = 1; cut < kStatsMarker.size(); ++cut) {
        if (block.starts_with(kStatsMarker.substr(cut)) ||
            block.ends_with(kStatsMarker.substr(0, cut))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void AppendStatsRow(std::string& block, std::string_view sRowTemplate, std::string_view label,
                    std::string_view t2, std::string_view t3, std::string_view t4) {
    StatsBlockWriter(block).appendRow(sRowTemplate, label, t2, t3, t4);
}

std::string BuildStatsBlock(ScanResult& result, std::string_view sRowTemplate) {
    MarkDuplicateTypes(result.type);
    const std::size_t entries = LoggedEntryCount(result);
    const auto typeRows = static_cast<std::size_t>(
        std::count_if(result.type.begin(), result.type.begin() + entries,
                      [](const std::string& text) { return text != kDuplicateMark; }));

    std::string block = ObjectiveTotalsText(result);
    block.reserve(block.size() + (typeRows + 2) * WidestRow(sRowTemplate) + kStatsFooter.size());
    StatsBlockWriter writer(block);
    writer.appendRow(sRowTemplate, kHeaderLabel, "Kills:", "Deaths:", "Suicides:");
    for (std::size_t position = 0; position < entries; ++position) {
        const std::string& type = result.type[position];
        if (const auto index = FindWeapon(type)) {
            AppendTallyRow(writer, sRowTemplate, WeaponTable()[*index].name,
                           result.weaponTallies[*index]);
        } else if (type != kDuplicateMark) {
            AppendTallyRow(writer, sRowTemplate, kUnknownTypeName, result.UnknownTally);
        }
    }
    writer.appendRow(sRowTemplate, kTotalsLabel, PaddedIntText(result.nTotalKills),
                     PaddedIntText(result.nTotalDeaths), PaddedIntText(result.nTotalSuicides));
    // The footer comes after the last replacement, so its text is never searched.
    block += kStatsFooter;
    return block;
}

// The replacement puts the block in at each marker that stands in the page, once, whenever
// the block cannot complete a new marker: either it holds the marker itself, so inserted text
// is not searched again, or no search can find a marker that was not there. Cutting the page
// at its markers then gives the same text without searching the block, which is long.
std::string InsertStatsBlock(std::string_view pageText, std::string_view sStatsHtml) {
    if (!IsSealedAgainstMarkers(sStatsHtml)) {
        return Replace(pageText, kStatsMarker, sStatsHtml);
    }
    std::vector<std::size_t> markers;
    for (std::size_t at = pageText.find(kStatsMarker); at != std::string_view::npos;
         at = pageText.find(kStatsMarker, at + kStatsMarker.size())) {
        markers.push_back(at);
    }
    std::string page;
    page.reserve(pageText.size() + markers.size() * (sStatsHtml.size() - kStatsMarker.size()));
    std::size_t copied = 0;
    for (const std::size_t at : markers) {
        page.append(pageText.substr(copied, at - copied)).append(sStatsHtml);
        copied = at + kStatsMarker.size();
    }
    page.append(pageText.substr(copied));
    return page;
}

}  // namespace zrk
