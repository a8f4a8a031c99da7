// The Search command: from the kill log to the page text with its statistics block.
#pragma once

#include <optional>
#include <string>

#include "commands/ClientWindow.h"

namespace zrk {

/// The sound played at the start of a search when it is in the working folder.
inline constexpr const char* kSearchSoundFile = "ZRK.Search.wav";

/// How a search runs apart from the window it acts on.
struct SearchOptions {
    /// Whether the search saves the four working texts to the settings file; zrk-stats
    /// turns it off for --no-save.
    bool saveSettings = true;
};

/// How a search ended: completed, or stopped by the error with this number and description.
/// The window ignores it; zrk-stats reports the error in full, even where the message box
/// shows a fixed text.
struct SearchOutcome {
    struct Failure {
        int number;
        std::string description;
    };
    std::optional<Failure> failure;  ///< empty when the search completed

    bool completed() const { return !failure.has_value(); }
};

/// Runs one search on `window`: scans the kill log named in txtfile, shows the totals, builds
/// the summary row, saves the settings, puts the stats block into the page text at "<stats>",
/// disables "Search File" and reports "Search Completed!". Every failure is reported in one
/// message with the stop icon, and the search ends there; the outcome tells the caller which.
SearchOutcome cmdsearch_Click(ClientWindow& window, const SearchOptions& options = {});

}  // namespace zrk
