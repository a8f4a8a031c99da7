// The row template and the player's summary row.
#include "report/RowTemplate.h"

#include <cstdint>

#include "files/ItemFile.h"
#include "text/Counter16.h"
#include "text/NumberText.h"
#include "text/StringHelpers.h"

namespace zrk {

std::string AliasLink(std::string_view alias) {
    std::string link = "<a href=";
    link += alias;
    link += ".html>";
    link += alias;
    link += "</a>";
    return link;
}

void BuildSummaryRow(std::string& sSummaryRow, const std::string& templatePath,
                     std::string_view alias, const ScanResult& result) {
    const std::string templateText = LoadRowTemplate(templatePath);
    // The fill runs over the whole row, earlier copies included, and on a copy, so that a
    // failure leaves sSummaryRow as it was.
    std::string row = sSummaryRow + templateText;
    row = Replace(row, "%1", AliasLink(alias));
    row = Replace(row, "%2", PaddedIntText(result.nTotalKills));
    row = Replace(row, "%3", PaddedIntText(result.nTotalDeaths));
    row = Replace(row, "%4", PaddedIntText(result.tallyOfCode(kCtrlKSuicideCode).nSuicides));
    sSummaryRow = std::move(row);
}

// The reader holds the decoded file, which OpenItemReader has closed before it returns, so a
// failure on the way leaves nothing open.
std::string LoadRowTemplate(const std::string& templatePath) {
    ItemReader reader = OpenItemReader(templatePath, "the row template");
    std::string text;
    // Each reading counts its items in a 16-bit counter, as the kill log does.
    std::int16_t itemCount = 0;
    while (!AtEnd(reader)) {
        IncrementChecked(itemCount, [] {
            return "Overflow: the row template has more than " + Counter16MaxText() + " items.";
        });
        text += ReadItem(reader);
    }
    CloseItemReader(reader);
    return text;
}

}  // namespace zrk
