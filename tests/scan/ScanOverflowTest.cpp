// Tests of the counters' limits: overflow errors instead of wrap-around, and code 34's range.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "scan/ScanItem.h"
#include "tests/scan/ScanTestSupport.h"
#include "tests/support/RaisedError.h"

namespace zrk {
namespace {

using testing::ExpectError;

// Checks the limits of the counters without scanning thousands of items: a preset puts a counter
// at or just below its limit, then one item is scanned. The first table expects an error with an
// exact number and text; where a row fills two counters, the text also shows which is raised
// first. The second table expects the count to go through and reads the counter back. Both work on
// a fresh ScanResult per row, and the presets write to it through references from the two helpers
// below. Code 34 has rows of its own, because its counters go on past the 16-bit limit.
constexpr std::int16_t kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Tallies are stored by position in the weapon table, not by code: code 98, for instance, is at
// position 37. The reference lets a preset write straight into the result, and WeaponIndex raises
// an error for a code that the table does not have.
WeaponTally& TallyOfCode(ScanResult& result, int code) {
    return result.weaponTallies[WeaponIndex(code)];
}

// Returns a reference into the result, so a preset can assign through it; it must not be used
// after the result is gone.
std::int16_t& TallyOf(ScanResult& result, Objective objective) {
    return result.ObjectiveTally[static_cast<std::size_t>(objective)];
}

// `description` is compared in full with the text of the error, so a change to the wording of a
// message has to be made here as well.
struct OverflowCase {
    const char* sentence;
    std::function<void(ScanResult&)> preset;
    std::string_view item;
    std::string_view description;
};

TEST(ScanOverflow, RaisesOverflowWhenACounterWouldPassItsLimit) {
    // The first three fields decide which counter is hit. "7/3/7/2" counts a kill, "7/7/3/2" a
    // death and "7/7/7/2" a suicide. The type "02" is not the text of any code, so it counts under
    // the unknown types and not under code 2.
    const OverflowCase rows[] = {
        {"the 32,768th item raises the item overflow", [](ScanResult& r) { r.nItemCount = kMax16; },
         "text",
         "Overflow: the kill log has more than 32,767 items; start a new log or split this one."},
        {"a 32,768th item that is a kill record raises the item overflow too",
         [](ScanResult& r) { r.nItemCount = kMax16; }, "7/3/7/2",
         "Overflow: the kill log has more than 32,767 items; start a new log or split this one."},
        {"the 32,768th FlagCap raises its overflow",
         [](ScanResult& r) { TallyOf(r, Objective::FlagCap) = kMax16; }, "FlagCap",
         "Overflow: the FlagCap count would pass 32,767."},
        {"a keyword's overflow comes before the item overflow",
         [](ScanResult& r) {
             // Both counters are full and the error names the keyword, so keywords must be counted
             // before the item is. The message spells GenRep as in the keyword table although the
             // item has it in small letters.
             r.nItemCount = kMax16;
             TallyOf(r, Objective::GenRep) = kMax16;
         },
         "genrep", "Overflow: the GenRep count would pass 32,767."},
        {"the earlier keyword's overflow comes first",
         [](ScanResult& r) {
             // FlagCap stands first in the item, yet the error names FlagCarKill: the order of
             // counting does not follow the order in the text.
             TallyOf(r, Objective::FlagCap) = kMax16;
             TallyOf(r, Objective::FlagCarKill) = kMax16;
         },
         "FlagCap FlagCarKill", "Overflow: the FlagCarKill count would pass 32,767."},
        {"the kills of a code overflow", [](ScanResult& r) { TallyOfCode(r, 2).nKills = kMax16; },
         "7/3/7/2", "Overflow: the kills of Plasma would pass 32,767."},
        {"the deaths of a code overflow", [](ScanResult& r) { TallyOfCode(r, 5).nDeaths = kMax16; },
         "7/7/3/5", "Overflow: the deaths of Grenade / Grenade Launcher would pass 32,767."},
        {"the suicides of code 99 overflow",
         [](ScanResult& r) { TallyOfCode(r, 99).nSuicides = kMax16; }, "7/7/7/99",
         "Overflow: the suicides of Suicide (CTRL-K) would pass 32,767."},
        {"the kills of unknown types overflow",
         [](ScanResult& r) { r.UnknownTally.nKills = kMax16; }, "7/3/7/02",
         "Overflow: the kills of Unknown Type would pass 32,767."},
        {"the total kills overflow", [](ScanResult& r) { r.nTotalKills = kMax16; }, "7/3/7/2",
         "Overflow: the total kills would pass 32,767."},
        {"the total deaths overflow", [](ScanResult& r) { r.nTotalDeaths = kMax16; }, "7/7/3/2",
         "Overflow: the total deaths would pass 32,767."},
        {"the total suicides overflow", [](ScanResult& r) { r.nTotalSuicides = kMax16; }, "7/7/7/2",
         "Overflow: the total suicides would pass 32,767."},
        {"a code's counter overflows before its total",
         [](ScanResult& r) {
             // One kill raises both counters, and the error has to name the weapon, so its own
             // tally must be raised before the total.
             TallyOfCode(r, 2).nKills = kMax16;
             r.nTotalKills = kMax16;
         },
         "7/3/7/2", "Overflow: the kills of Plasma would pass 32,767."},
        {"a record's overflow comes before the item overflow",
         [](ScanResult& r) {
             // The record is counted before the item, so the full total is reported and not the
             // full item count.
             r.nItemCount = kMax16;
             r.nTotalKills = kMax16;
         },
         "7/3/7/2", "Overflow: the total kills would pass 32,767."},
        {"code 34's counters stop only at the 32-bit limit",
         [](ScanResult& r) { TallyOfCode(r, 34).nKills = kMax32; }, "7/3/7/34",
         "Overflow: the kills of Vehicle Spawn would pass 2,147,483,647."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        row.preset(result);
        // Only the error is checked. What the result holds after a failed scan is left open here.
        ExpectError([&] { ScanItem(result, row.item); }, kOverflow, row.description);
    }
}

// `counter` reads the one value under test. It returns 32 bits so that the 16-bit counters and the
// wider ones of code 34 fit the same signature.
struct AtLimitCase {
    const char* sentence;
    std::function<void(ScanResult&)> preset;
    std::string_view item;
    std::function<std::int32_t(const ScanResult&)> counter;
    std::int32_t expected;
};

TEST(ScanOverflow, CountsUpToTheLimitWithoutError) {
    // The sums are computed as int, so kMax16 + 1 is 32,768 and does not wrap. Presets write
    // through the helpers but the checks read through objective() and tallyOfCode(), so a row also
    // fails if such a reader looks at another counter than the one that was set.
    const AtLimitCase rows[] = {
        {"the 32,767th item is counted", [](ScanResult& r) { r.nItemCount = kMax16 - 1; }, "text",
         [](const ScanResult& r) { return r.nItemCount; }, kMax16},
        {"the 32,767th FlagCap is counted",
         [](ScanResult& r) { TallyOf(r, Objective::FlagCap) = kMax16 - 1; }, "FlagCap",
         [](const ScanResult& r) { return r.objective(Objective::FlagCap); }, kMax16},
        {"the 32,767th kill of a code is counted",
         [](ScanResult& r) { TallyOfCode(r, 2).nKills = kMax16 - 1; }, "7/3/7/2",
         [](const ScanResult& r) { return r.tallyOfCode(2).nKills; }, kMax16},
        {"the kills of code 34 go past 32,767",
         [](ScanResult& r) { TallyOfCode(r, 34).nKills = kMax16; }, "7/3/7/34",
         [](const ScanResult& r) { return r.tallyOfCode(34).nKills; }, kMax16 + 1},
        {"the deaths of code 34 go past 32,767",
         [](ScanResult& r) { TallyOfCode(r, 34).nDeaths = kMax16; }, "7/7/3/34",
         [](const ScanResult& r) { return r.tallyOfCode(34).nDeaths; }, kMax16 + 1},
        {"the suicides of code 34 go past 32,767",
         [](ScanResult& r) { TallyOfCode(r, 34).nSuicides = kMax16; }, "7/7/7/34",
         [](const ScanResult& r) { return r.tallyOfCode(34).nSuicides; }, kMax16 + 1},
        {"a kill of code 34 still counts in the total",
         [](ScanResult& r) { TallyOfCode(r, 34).nKills = kMax16; }, "7/3/7/34",
         [](const ScanResult& r) { return r.nTotalKills; }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        ScanResult result;
        row.preset(result);
        // An error raised here is not caught by the test. It ends the test as a failure, and the
        // rows after it do not run.
        ScanItem(result, row.item);
        EXPECT_EQ(row.counter(result), row.expected);
    }
}

}  // namespace
}  // namespace zrk
