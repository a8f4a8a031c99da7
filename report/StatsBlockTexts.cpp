// The fixed texts of the statistics block.
#include "report/StatsBlockTexts.h"

#include <algorithm>
#include <array>

#include "text/NumberText.h"

namespace zrk {

namespace {

struct ObjectiveCaption {
    std::string_view caption;
    Objective objective;
};

// The page shows the objectives in an order and with words of its own, not in the order their
// keywords are tested. "Flap Captures" is the caption players know and stays as it is.
constexpr std::array<ObjectiveCaption, kObjectiveCount> kObjectiveCaptions = {{
    {"Total Number of Flap Captures: ", Objective::FlagCap},
    {"<br>Total Number of Flag Carrier Kills: ", Objective::FlagCarKill},
    {"<br>Total Number of Flag Returns: ", Objective::FlagRet},
    {"<br>Total Number of Flag Defenses: ", Objective::FlagDef},
    {"<br>Total Number of Flag Assists: ", Objective::FlagAsst},
    {"<br>Total Number of Generators Destroyed: ", Objective::GenDes},
    {"<br>Total Number of Generators Repaired: ", Objective::GenRep},
    {"<br>Total Number of Generator Defenses: ", Objective::GenDef},
    {"<br>Total Number of Bounty Targets: ", Objective::BountyTar},
    {"<br>Total Number of Bounty Bonuses: ", Objective::Bountybonus},
    {"<br>Total Number of Bounty By-stander: ", Objective::Bountystand},
    {"<br>Total Number of Rabbit Flag Grabs: ", Objective::RabbitFlag},
    {"<br>Total Number of Vehicles Destroyed: ", Objective::VehicleDes},
}};

constexpr std::string_view kObjectiveTotalsClosing = "</center>";

// The rows' number fills run over the objective totals too; they find nothing there, as neither
// the captions nor the decimal numbers between them hold a "%".
constexpr bool HoldsPercent(std::string_view text) {
    return text.find('%') != std::string_view::npos;
}
static_assert(!HoldsPercent(kObjectiveTotalsOpening) && !HoldsPercent(kObjectiveTotalsClosing));
static_assert(std::ranges::none_of(kObjectiveCaptions, [](const ObjectiveCaption& caption) {
    return HoldsPercent(caption.caption);
}));

}  // namespace

std::string ObjectiveTotalsText(const ScanResult& result) {
    std::string text(kObjectiveTotalsOpening);
    for (const auto& [caption, objective] : kObjectiveCaptions) {
        text += caption;
        text += IntText(result.objective(objective));
    }
    text += kObjectiveTotalsClosing;
    return text;
}

}  // namespace zrk
