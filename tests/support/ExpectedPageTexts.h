// The fixed texts of a statistics block, written out as a page must show them.
#pragma once

#include <string_view>

namespace zrk::testing {

/// The objective totals of a log without any objective event.
inline constexpr std::string_view kZeroObjectiveTotals =
    "<center>Total Number of Flap Captures: 0"
    "<br>Total Number of Flag Carrier Kills: 0"
    "<br>Total Number of Flag Returns: 0"
    "<br>Total Number of Flag Defenses: 0"
    "<br>Total Number of Flag Assists: 0"
    "<br>Total Number of Generators Destroyed: 0"
    "<br>Total Number of Generators Repaired: 0"
    "<br>Total Number of Generator Defenses: 0"
    "<br>Total Number of Bounty Targets: 0"
    "<br>Total Number of Bounty Bonuses: 0"
    "<br>Total Number of Bounty By-stander: 0"
    "<br>Total Number of Rabbit Flag Grabs: 0"
    "<br>Total Number of Vehicles Destroyed: 0"
    "</center>";

/// The footer that ends every block.
inline constexpr std::string_view kBlockFooter =
    "<br><h4><center>Page Created By -ZRK- Vodi Vudir<br>-ZRK- Vodi Vudir Program "
    "Created by <a href=-ZRK-Tesk(V).html>-ZRK-Tesk(V)</a></center></h4>";

}  // namespace zrk::testing
