// The stats page built by its plain steps, word for word.
#include "tests/report/LiteralStatsPage.h"

#include "report/StatsBlockTexts.h"
#include "text/NumberText.h"
#include "text/StringHelpers.h"

namespace zrk::testing {

namespace {

// Builds the stats block by appending one row at a time and running text replacements over the
// growing string, then puts the block into a page. Repeated types are marked first, so that the
// loop over the items can pass over them. The heading, weapon and totals rows all go through the
// same append step, whose replacements also reach the text already in the block. The summary row
// is filled separately from the same scan result.
void LiteralTallyRow(std::string& block, std::string_view sRowTemplate, std::string_view label,
                     const WeaponTally& tally) {
    LiteralAppendStatsRow(block, sRowTemplate, label, PaddedIntText(tally.nKills),
                          PaddedIntText(tally.nDeaths), PaddedIntText(tally.nSuicides));
}

}  // namespace

// The first occurrence stays and later ones are overwritten in the caller's vector: {"a", "b",
// "a"} becomes {"a", "b", "61524"}.
void LiteralMarkDuplicateTypes(std::vector<std::string>& type) {
    for (std::size_t l = 0; l < type.size(); ++l) {
        for (std::size_t m = 0; m < l; ++m) {
            if (type[l] == type[m]) {
                type[l] = "61524";
            }
        }
    }
}

// The label goes into the new row alone, but the other three replacements run over the whole
// block. A "%2" left in earlier text, inside the label, or formed where a block ending in "%"
// meets a template starting with "2" is therefore filled with this row's t2. The order matters
// too: a "%3" inside t2 is filled by the next step.
void LiteralAppendStatsRow(std::string& block, std::string_view sRowTemplate,
                           std::string_view label, std::string_view t2, std::string_view t3,
                           std::string_view t4) {
    block += Replace(sRowTemplate, "%1", label, 1, -1, kBinaryCompare);
    block = Replace(block, "%2", t2, 1, -1, kBinaryCompare);
    block = Replace(block, "%3", t3, 1, -1, kBinaryCompare);
    block = Replace(block, "%4", t4, 1, -1, kBinaryCompare);
}

// Changes result.type through the marking step. nItemCount must not exceed the size of that
// vector, since the indexing is unchecked.
std::string LiteralBuildStatsBlock(ScanResult& result, std::string_view sRowTemplate) {
    LiteralMarkDuplicateTypes(result.type);
    std::string block = ObjectiveTotalsText(result);
    LiteralAppendStatsRow(block, sRowTemplate, "Weapon:", "Kills:", "Deaths:", "Suicides:");
    for (int position = 0; position < result.nItemCount; ++position) {
        const std::string& type = result.type[static_cast<std::size_t>(position)];
        // The weapon lookup comes before the test for the marker, so a repeat is passed over only
        // if FindWeapon finds nothing for "61524".
        if (const auto index = FindWeapon(type)) {
            LiteralTallyRow(block, sRowTemplate, WeaponTable()[*index].name,
                            result.weaponTallies[*index]);
        } else if (type == "61524") {
            // A repeated text adds nothing.
        } else {
            // Each distinct text without a weapon adds a row of its own, and all of these rows
            // show the same UnknownTally.
            LiteralTallyRow(block, sRowTemplate, "Unknown Type", result.UnknownTally);
        }
    }
    LiteralAppendStatsRow(block, sRowTemplate,
                          "Total Kills / Deaths / Suicides:", PaddedIntText(result.nTotalKills),
                          PaddedIntText(result.nTotalDeaths), PaddedIntText(result.nTotalSuicides));
    // The footer joins after the last replacement, so nothing in it is ever filled.
    return block + std::string(kStatsFooter);
}

// Here even "%1" is replaced in the text passed in as well as in the template added to it.
std::string LiteralSummaryRow(std::string sSummaryRow, std::string_view templateText,
                              std::string_view alias, const ScanResult& result) {
    sSummaryRow += templateText;
    const std::string link =
        "<a href=" + std::string(alias) + ".html>" + std::string(alias) + "</a>";
    sSummaryRow = Replace(sSummaryRow, "%1", link, 1, -1, kBinaryCompare);
    sSummaryRow =
        Replace(sSummaryRow, "%2", PaddedIntText(result.nTotalKills), 1, -1, kBinaryCompare);
    sSummaryRow =
        Replace(sSummaryRow, "%3", PaddedIntText(result.nTotalDeaths), 1, -1, kBinaryCompare);
    // This figure counts the suicides of code 99 alone, whereas the totals row of the block shows
    // nTotalSuicides.
    sSummaryRow = Replace(sSummaryRow, "%4", PaddedIntText(result.tallyOfCode(99).nSuicides), 1, -1,
                          kBinaryCompare);
    return sSummaryRow;
}

std::string LiteralInsertStatsBlock(std::string_view pageText, std::string_view sStatsHtml) {
    return Replace(pageText, "<stats>", sStatsHtml, 1, -1, kBinaryCompare);
}

// Searches only pageText and resumes after each marker, so a "<stats>" inside the inserted block
// stays as it is. For "a<stats>b" the marker is at 1, copied becomes 8, and the result is "a", the
// block, "b".
std::string PageWithBlockAtEachMarker(std::string_view pageText, std::string_view sStatsHtml) {
    const std::string_view marker = "<stats>";
    std::string page;
    std::size_t copied = 0;
    for (std::size_t at = pageText.find(marker); at != std::string_view::npos;
         at = pageText.find(marker, copied)) {
        page.append(pageText.substr(copied, at - copied)).append(sStatsHtml);
        copied = at + marker.size();
    }
    // Adds the rest after the last marker, or the whole page when there was none.
    return page.append(pageText.substr(copied));
}

}  // namespace zrk::testing
