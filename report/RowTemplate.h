// The row template and the player's summary row.
#pragma once

#include <string>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// The alias link of the summary row: "<a href=" alias ".html>" alias "</a>".
std::string AliasLink(std::string_view alias);

/// Appends the row template at `templatePath` to `sSummaryRow` and then fills "%1" to "%4"
/// over the whole of it: the alias link, the total kills, the total deaths and the suicides
/// of code 99, each number with a leading blank. On an error `sSummaryRow` is left as it was.
void BuildSummaryRow(std::string& sSummaryRow, const std::string& templatePath,
                     std::string_view alias, const ScanResult& result);

/// The bare row template at `templatePath`, the pattern of every row of the stats block: all
/// of its items joined with nothing between them. More than 32,767 items raises overflow (6).
std::string LoadRowTemplate(const std::string& templatePath);

}  // namespace zrk
