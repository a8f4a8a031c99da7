// The fixed texts of the statistics block: the objective totals paragraph and the footer.
#pragma once

#include <string>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk {

/// The opening of every block, in front of the first objective total.
inline constexpr std::string_view kObjectiveTotalsOpening = "<center>";

/// The closing credits of every block, appended after the totals row and never filled.
inline constexpr std::string_view kStatsFooter =
    "<br><h4><center>Page Created By -ZRK- Vodi Vudir<br>-ZRK- Vodi Vudir Program Created by "
    "<a href=-ZRK-Tesk(V).html>-ZRK-Tesk(V)</a></center></h4>";

/// The thirteen objective totals of `result`, each after its caption, as one centred paragraph
/// closed by "</center>". It holds no "%".
std::string ObjectiveTotalsText(const ScanResult& result);

}  // namespace zrk
