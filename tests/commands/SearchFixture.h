// A working folder prepared for a search, and the texts a search over it is expected to give.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "commands/ClientWindow.h"
#include "commands/InMemoryWindow.h"
#include "tests/support/TempFolder.h"

namespace zrk {

/// Prints a shown message readably in test failures.
void PrintTo(const ShownMessage& message, std::ostream* out);

}  // namespace zrk

namespace zrk::testing {

/// The row template of the searches: one table row with the four slots.
inline constexpr std::string_view kRowTemplate =
    "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>";

/// The settings file a completed search over a SearchFolder writes when the page text is
/// still the initial one.
inline constexpr std::string_view kSavedSettings =
    "\"log.txt\",\"row.html\",\"Kestrel\",\"Input your HTML code here, when you want to include "
    "your stats, type <stats>\r\n\"\r\n";

/// The one message of a completed search.
inline const ShownMessage kSearchCompleted{"Search Completed!", "Search Complete",
                                           MessageIcon::None};

/// A fresh working folder holding the kill log "log.txt" and the row template "row.html",
/// with a window whose fields name them and the alias Kestrel.
struct SearchFolder {
    explicit SearchFolder(std::string_view logBytes);

    /// Points txtfile, txthtml1 and txtalias of `window` at the folder's files and Kestrel.
    static void Prepare(ClientWindow& window);

    TempFolder folder;
    ScopedWorkingFolder workingFolder{folder.path()};
    InMemoryWindow window;
};

/// One row of the row template filled with these four texts.
std::string ExpectedRow(std::string_view label, std::string_view t2, std::string_view t3,
                        std::string_view t4);

/// The totals row of the block.
std::string ExpectedTotalsRow(std::string_view kills, std::string_view deaths,
                              std::string_view suicides);

/// The summary row of Kestrel for the kills, deaths and code-99 suicides given.
std::string ExpectedSummaryRow(std::string_view kills, std::string_view deaths,
                               std::string_view ctrlKSuicides);

/// The whole statistics block: objective totals (all 0 but the flag captures), header row,
/// `weaponRows`, `totalsRow` and footer.
std::string ExpectedBlock(std::string_view weaponRows, std::string_view totalsRow,
                          std::string_view flagCaptures = "0");

/// The initial page text with `block` in place of its marker.
std::string ExpectedInitialPage(std::string_view block);

}  // namespace zrk::testing
