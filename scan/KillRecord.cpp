// Kill records: splitting them into the record columns and counting them by category.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "scan/ScanItem.h"
#include "text/Counter16.h"
#include "text/Error.h"
#include "text/NumberText.h"
#include "text/StringHelpers.h"

namespace zrk {

namespace {

constexpr std::size_t kRecordFieldCount = 4;
constexpr std::int32_t kCounter16Limit = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kCounter32Limit = std::numeric_limits<std::int32_t>::max();

/// Where one category is counted: the counter of a WeaponTally and the matching total, with
/// the words that name them in an overflow description.
struct CategoryCounters {
    std::int32_t WeaponTally::*tallyCounter;
    std::int16_t ScanResult::*total;
    const char* counted;  ///< "kills", "deaths" or "suicides"
};

constexpr CategoryCounters CountersOf(KillCategory category) {
    switch (category) {
        case KillCategory::Kill:
            return {&WeaponTally::nKills, &ScanResult::nTotalKills, "kills"};
        case KillCategory::Death:
            return {&WeaponTally::nDeaths, &ScanResult::nTotalDeaths, "deaths"};
        case KillCategory::Suicide:
            break;
    }
    return {&WeaponTally::nSuicides, &ScanResult::nTotalSuicides, "suicides"};
}

/// The category of a record with the ids m (me), v (victim) and k (killer), if it fits one.
std::optional<KillCategory> CategoryOf(double m, double v, double k) {
    if (m == k && v != k) {
        return KillCategory::Kill;
    }
    if (m == v && v != k) {
        return KillCategory::Death;
    }
    if (v == k && m == v) {
        return KillCategory::Suicide;
    }
    return std::nullopt;
}

/// Adds 1 to `counter`, the `counted` ("kills", ...) of the weapon tally shown as `name`,
/// whose limit is `limit`. The description is only built when the counter overflows.
void IncrementTallyCounter(std::int32_t& counter, std::int32_t limit, const char* counted,
                           std::string_view name) {
    IncrementChecked(
        counter,
        [&] {
            const std::string what = "the " + std::string(counted) + " of " + std::string(name);
            return limit == kCounter16Limit ? OverflowDescription(what)
                                            : "Overflow: " + what + " would pass 2,147,483,647.";
        },
        limit);
}

/// Counts one record of `category` under its type text: a table code in its own counter and
/// the total, any other text in UnknownTally alone.
void CountRecord(ScanResult& result, KillCategory category, std::string_view type) {
    const CategoryCounters counters = CountersOf(category);
    const auto index = FindWeapon(type);
    if (!index) {
        IncrementTallyCounter(result.UnknownTally.*counters.tallyCounter, kCounter16Limit,
                              counters.counted, kUnknownTypeName);
        return;
    }
    const WeaponEntry& entry = WeaponTable()[*index];
    const std::int32_t limit = entry.code == kVehicleSpawnCode ? kCounter32Limit : kCounter16Limit;
    IncrementTallyCounter(result.weaponTallies[*index].*counters.tallyCounter, limit,
                          counters.counted, entry.name);
    IncrementChecked(result.*counters.total, [&] {
        return OverflowDescription("the total " + std::string(counters.counted));
    });
}

}  // namespace

void StoreRecord(ScanResult& result, std::string_view record, std::int16_t n) {
    // The pieces are views into `record`, and the buffer is kept from one record to the next,
    // so splitting allocates nothing once the first record has been seen.
    thread_local std::vector<std::string_view> fields;
    SplitViews(record, "/", -1, kTextCompare, fields);
    if (fields.size() < kRecordFieldCount) {
        throw Error(kSubscriptOutOfRange, "Item " + std::to_string(n + 1) + " of the kill log (\"" +
                                              std::string(record) +
                                              "\") is a kill record with fewer than four fields.");
    }

    const auto entry = static_cast<std::size_t>(n);
    result.growColumns(entry + 1);
    result.me[entry] = fields[0];
    result.victim[entry] = fields[1];
    result.killer[entry] = fields[2];
    result.type[entry] = fields[3];
}

void ClassifyRecord(ScanResult& result, std::int16_t n) {
    const auto entry = static_cast<std::size_t>(n);
    const auto category =
        CategoryOf(ValueOfText(result.me[entry]), ValueOfText(result.victim[entry]),
                   ValueOfText(result.killer[entry]));
    // A record in which the local player is neither killer nor victim is no event of theirs;
    // it is counted nowhere.
    if (category) {
        CountRecord(result, *category, result.type[entry]);
    }
}

}  // namespace zrk
