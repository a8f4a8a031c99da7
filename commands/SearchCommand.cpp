// The Search command: from the kill log to the page text with its statistics block.
#include "commands/SearchCommand.h"

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "commands/PlaySoundWhenPresent.h"
#include "commands/Settings.h"
#include "report/RowTemplate.h"
#include "report/StatsBlock.h"
#include "scan/KillLogScan.h"
#include "scan/ScanResult.h"
#include "text/Error.h"
#include "text/NumberText.h"

namespace zrk {

namespace {

// A failure that is none of the program's own errors is a fault in the program rather than in
// its input; it is reported like any other, so that the window stays usable.
constexpr std::string_view kInternalErrorText =
    "Internal error: the search stopped on an unexpected failure";

// The message box of a missing file says only this; the description, which names the file,
// goes to the outcome.
const std::string kFileNotFoundText = "File not found! Try Again!";

/// Appends the filled template to the window's summary row. A build that fails leaves the row
/// as it was.
void BuildWindowSummaryRow(ClientWindow& window, const ScanResult& result) {
    std::string row = window.sSummaryRow();
    BuildSummaryRow(row, window.text(TextField::txthtml1), window.text(TextField::txtalias),
                    result);
    window.setSummaryRow(std::move(row));
}

/// Everything of a search that can fail, in order, from the kill log to the final message.
void RunSearch(ClientWindow& window, const SearchOptions& options) {
    ScanResult result = ScanKillLog(window.text(TextField::txtfile));

    window.setCaption(TotalLabel::lblKills, IntText(result.nTotalKills));
    window.setCaption(TotalLabel::lblDeaths, IntText(result.nTotalDeaths));
    window.setCaption(TotalLabel::lblSuicides, IntText(result.nTotalSuicides));

    BuildWindowSummaryRow(window, result);
    const std::string sRowTemplate = LoadRowTemplate(window.text(TextField::txthtml1));

    // Saved before the block goes in, so the file keeps the page text with its marker.
    if (options.saveSettings) {
        SaveSettings(window);
    }

    // The block goes into the page as it is built: one buffer of the page's size, moved into
    // the window.
    window.setText(TextField::txthtmlinfo,
                   BuildStatsPage(result, sRowTemplate, window.text(TextField::txthtmlinfo)));

    window.setEnabled(CommandButton::cmdsearch, false);
    window.showMessage("Search Completed!", "Search Complete", MessageIcon::None);
}

/// Shows a failure of the search with the stop icon, titled by its number, and gives it as the
/// outcome of the run.
SearchOutcome ReportFailure(ClientWindow& window, int number, std::string description) {
    const std::string& text = number == kFileNotFound ? kFileNotFoundText : description;
    window.showMessage(text, "Error: " + std::to_string(number), MessageIcon::Stop);
    return SearchOutcome{SearchOutcome::Failure{number, std::move(description)}};
}

}  // namespace

SearchOutcome cmdsearch_Click(ClientWindow& window, const SearchOptions& options) {
    PlaySoundWhenPresent(window, kSearchSoundFile);
    // One handler for every failure of the run; the run ends with its message, and what the
    // steps before the failure did stays as they left it.
    try {
        RunSearch(window, options);
        return SearchOutcome{};
    } catch (const Error& error) {
        return ReportFailure(window, error.number(), error.description());
    } catch (const std::bad_alloc&) {
        return ReportFailure(window, kOutOfMemory, "Out of memory: the search ran out of memory.");
    } catch (const std::exception& failure) {
        return ReportFailure(window, kInternalError,
                             std::string(kInternalErrorText) + ": " + failure.what() + ".");
    } catch (...) {
        return ReportFailure(window, kInternalError, std::string(kInternalErrorText) + ".");
    }
}

}  // namespace zrk
