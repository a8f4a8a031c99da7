// The statistics block of one search, built straight into the page text at its markers.
#include "report/StatsBlock.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "report/CompiledRowTemplate.h"
#include "report/StatsBlockTexts.h"
#include "report/StatsBlockWriter.h"
#include "report/TypeRepeatMarker.h"
#include "text/NumberText.h"

namespace zrk {

namespace {

constexpr std::string_view kHeaderLabel = "Weapon:";
constexpr std::string_view kTotalsLabel = "Total Kills / Deaths / Suicides:";
constexpr std::string_view kKillsHeader = "Kills:";
constexpr std::string_view kDeathsHeader = "Deaths:";
constexpr std::string_view kSuicidesHeader = "Suicides:";
// The widest text a number placeholder takes: a padded 32-bit counter, or a header word.
constexpr std::size_t kWidestNumberText = 11;

// Each row is filled where its placeholders stand, which takes texts that form no placeholder
// of their own: the fixed labels and header words are checked here, the names of the weapon
// table by the block writer's test, and a padded number is a blank or "-" and digits.
static_assert(IsInertLabel(kHeaderLabel) && IsInertLabel(kTotalsLabel) &&
              IsInertLabel(kUnknownTypeName));
static_assert(IsInertNumberText(kKillsHeader) && IsInertNumberText(kDeathsHeader) &&
              IsInertNumberText(kSuicidesHeader));

// A row of a tally's three counters under `label`.
StatsRow TallyRow(const CompiledRowTemplate& row, std::string_view label,
                  const WeaponTally& tally) {
    return StatsRow(row, label, PaddedIntText(tally.nKills), PaddedIntText(tally.nDeaths),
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
// grow without a copy.
std::size_t WidestRow(const CompiledRowTemplate& row) {
    return row.text().size() + row.labelSlots() * WidestLabel() +
           (row.numberSlots() + 1) * kWidestNumberText;
}

// Whether `text` can follow page text without completing a marker with it: it does not begin
// with the end of one.
constexpr bool OpensAgainstMarkers(std::string_view text) {
    for (std::size_t cut = 1; cut < kStatsMarker.size(); ++cut) {
        if (text.starts_with(kStatsMarker.substr(cut))) {
            return false;
        }
    }
    return true;
}

// Whether page text can follow `text` without completing a marker with it: it does not end with
// the start of one.
constexpr bool ClosesAgainstMarkers(std::string_view text) {
    for (std::size_t cut = 1; cut < kStatsMarker.size(); ++cut) {
        if (text.ends_with(kStatsMarker.substr(0, cut))) {
            return false;
        }
    }
    return true;
}

// Replacing the markers by the block searches the page again after each replacement, unless the
// block holds the marker itself. Either way it puts the block in once at each marker that stands
// in the page text as long as the block completes no new marker with the text around it. Every
// block opens with the objective totals and closes with the footer, each at least as long as a
// part of a marker, neither beginning with the end of one nor ending with the start of one: so
// every block is sealed, and its page is the page text cut at its markers with the block in each
// cut.
static_assert(kObjectiveTotalsOpening.size() >= kStatsMarker.size() - 1 &&
              OpensAgainstMarkers(kObjectiveTotalsOpening));
static_assert(kStatsFooter.size() >= kStatsMarker.size() - 1 && ClosesAgainstMarkers(kStatsFooter));

// Appends the statistics block of `result` to `out`, marking the repeated type texts on the
// way. Reserves room for the block and `roomAfter` more bytes, so that neither the block nor
// that much text behind it moves the buffer.
void AppendStatsBlock(std::string& out, ScanResult& result, std::string_view sRowTemplate,
                      std::size_t roomAfter) {
    const std::size_t entries = LoggedEntryCount(result);
    const CompiledRowTemplate row(sRowTemplate);
    const std::string objectives = ObjectiveTotalsText(result);
    // At most one row per entry besides the header and totals rows; room never written costs
    // no memory, and ReleaseUnusedRoom gives back what a log of few codes leaves over.
    out.reserve(out.size() + objectives.size() + (entries + 2) * WidestRow(row) +
                kStatsFooter.size() + roomAfter);
    out += objectives;
    // The number fills of each row run over the whole block, objective totals included, and
    // find nothing there, as the totals hold no "%": so the rows can start behind them.
    StatsBlockWriter writer(out);
    writer.appendRow(StatsRow(row, kHeaderLabel, kKillsHeader, kDeathsHeader, kSuicidesHeader));
    // Every unknown text gets the same row, of the shared counters: filled once, copied often.
    const StatsRow unknownRow = TallyRow(row, kUnknownTypeName, result.UnknownTally);
    // Whether an entry repeats depends on the entries before it only, so each is marked just
    // before it is walked, and the long column is read once.
    TypeRepeatMarker marker(result.type);
    for (std::size_t position = 0; position < entries; ++position) {
        if (marker.markRepeat(position)) {
            continue;
        }
        const std::string& type = result.type[position];
        if (const auto index = FindWeapon(type)) {
            writer.appendRow(
                TallyRow(row, WeaponTable()[*index].name, result.weaponTallies[*index]));
        } else if (type != kDuplicateMark) {
            writer.appendRow(unknownRow);
        }
    }
    // Entries beyond the items read give no row, but are marked all the same.
    for (std::size_t position = entries; position < result.type.size(); ++position) {
        marker.markRepeat(position);
    }
    writer.appendRow(TallyRow(row, kTotalsLabel,
                              {result.nTotalKills, result.nTotalDeaths, result.nTotalSuicides}));
    // The footer comes after the last replacement, so its text is never searched.
    out += kStatsFooter;
}

// Gives back the room of a text that uses less than half of it, as a block of few rows does.
void ReleaseUnusedRoom(std::string& text) {
    if (text.capacity() / 2 > text.size()) {
        text.shrink_to_fit();
    }
}

// The positions of the markers that stand in the page text, left to right.
std::vector<std::size_t> MarkerPositions(std::string_view pageText) {
    std::vector<std::size_t> markers;
    for (std::size_t at = pageText.find(kStatsMarker); at != std::string_view::npos;
         at = pageText.find(kStatsMarker, at + kStatsMarker.size())) {
        markers.push_back(at);
    }
    return markers;
}

// The bytes of the page text that are not markers, from the first marker on.
std::size_t TextFromFirstMarker(std::string_view pageText,
                                const std::vector<std::size_t>& markers) {
    return pageText.size() - markers.front() - markers.size() * kStatsMarker.size();
}

// Completes a page cut at its markers. `page` holds the page text up to its first marker and,
// from `blockBegin` on, the sealed block put in there; each later marker gets a copy of it.
void AppendRestOfPage(std::string& page, std::size_t blockBegin, std::string_view pageText,
                      const std::vector<std::size_t>& markers) {
    const std::size_t blockSize = page.size() - blockBegin;
    page.reserve(page.size() + TextFromFirstMarker(pageText, markers) +
                 (markers.size() - 1) * blockSize);
    std::size_t copied = markers.front() + kStatsMarker.size();
    for (std::size_t i = 1; i < markers.size(); ++i) {
        page.append(pageText.substr(copied, markers[i] - copied));
        // The room is reserved, so the copy of the block comes from where it stands.
        page.append(page, blockBegin, blockSize);
        copied = markers[i] + kStatsMarker.size();
    }
    page.append(pageText.substr(copied));
}

}  // namespace

// Every block is sealed, so the page is the page text cut at its markers with the block in each
// cut; the first copy of the block is built where it goes.
std::string BuildStatsPage(ScanResult& result, std::string_view sRowTemplate,
                           std::string_view pageText) {
    const std::vector<std::size_t> markers = MarkerPositions(pageText);
    if (markers.empty()) {
        MarkDuplicateTypes(result.type);
        return std::string(pageText);
    }
    std::string page(pageText.substr(0, markers.front()));
    AppendStatsBlock(page, result, sRowTemplate, TextFromFirstMarker(pageText, markers));
    AppendRestOfPage(page, markers.front(), pageText, markers);
    ReleaseUnusedRoom(page);
    return page;
}

}  // namespace zrk
