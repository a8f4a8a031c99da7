// Kill records: splitting them into the record columns and counting them by category.
#include "scan/KillRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "scan/ControlCharacters.h"
#include "text/Counter16.h"
#include "text/Error.h"
#include "text/NumberText.h"

namespace zrk {

namespace {

constexpr std::size_t kRecordFieldCount = 4;
constexpr std::size_t kIdFieldCount = 3;
/// The most digits an id of a plain record has: the integers they spell are held exactly by
/// a double.
constexpr std::size_t kMostPlainIdDigits = 15;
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
            return OverflowDescription(what, limit);
        },
        limit);
}

/// Counts one record of `category` under its type text: a table code in its own counter and
/// the total, any other text in UnknownTally alone.
void CountRecord(ScanResult& result, KillCategory category, std::string_view type) {
    const CategoryCounters counters = CountersOf(category);
    const auto index = FindWeapon(type);
    if (!index) {
        IncrementTallyCounter(result.UnknownTally.*counters.tallyCounter, kCounter16Max,
                              counters.counted, kUnknownTypeName);
        return;
    }
    const WeaponEntry& entry = WeaponTable()[*index];
    const std::int32_t limit = entry.code == kVehicleSpawnCode ? kCounter32Limit : kCounter16Max;
    IncrementTallyCounter(result.weaponTallies[*index].*counters.tallyCounter, limit,
                          counters.counted, entry.name);
    IncrementChecked(result.*counters.total, [&] {
        return OverflowDescription("the total " + std::string(counters.counted));
    });
}

/// Counts a record with the ids m (me), v (victim) and k (killer) under its category, if it
/// fits one. A record in which the local player is neither killer nor victim is no event of
/// theirs; it is counted nowhere.
void ClassifyIds(ScanResult& result, double m, double v, double k, std::string_view type) {
    if (const auto category = CategoryOf(m, v, k)) {
        CountRecord(result, *category, type);
    }
}

/// A kill record cut into its four fields, with the values of its three ids.
struct PlainRecord {
    std::array<std::string_view, kRecordFieldCount> fields;
    std::array<double, kIdFieldCount> ids;
};

/// Reads a plain record (see StorePlainRecord) in one pass. For it, the cut at "/" gives the
/// three ids and the type as its first four elements, and ValueOfText gives each id the
/// integer its digits spell, which a double holds exactly. Gives nothing for another item.
std::optional<PlainRecord> ReadPlainRecord(std::string_view item) {
    PlainRecord plain;
    std::size_t at = 0;
    for (std::size_t id = 0; id < kIdFieldCount; ++id) {
        const std::size_t begin = at;
        const std::size_t digitsEnd = std::min(item.size(), begin + kMostPlainIdDigits);
        std::uint64_t value = 0;
        for (; at < digitsEnd && IsDigit(item[at]); ++at) {
            value = value * 10 + static_cast<std::uint64_t>(item[at] - '0');
        }
        // After fifteen digits, a further one stands where the "/" should be: a longer id
        // is not plain.
        if (at == begin || at == item.size() || item[at] != '/') {
            return std::nullopt;
        }
        plain.fields[id] = item.substr(begin, at - begin);
        plain.ids[id] = static_cast<double>(value);
        ++at;
    }
    const std::size_t typeBegin = at;
    while (at < item.size() && IsDigit(item[at])) {
        ++at;
    }
    plain.fields[kIdFieldCount] = item.substr(typeBegin, at - typeBegin);
    if (at == item.size()) {
        return plain;
    }
    // An empty fourth piece would end the cut and make the rest the fourth element.
    if (at == typeBegin || item[at] != '/') {
        return std::nullopt;
    }
    // The fields after the fourth are ignored, but must be digits and "/" as well.
    for (++at; at < item.size(); ++at) {
        if (!IsDigit(item[at]) && item[at] != '/') {
            return std::nullopt;
        }
    }
    return plain;
}

using RecordFields = std::array<std::string_view, kRecordFieldCount>;

/// The first four elements of the cut of `record` at "/" as Split gives them, as views into
/// `record`; nothing when it has fewer than four. Split keeps the first piece even when it is
/// empty and ends at the first empty piece after it, whose "/" it drops, and the text after
/// the last piece cut is its last element; `isEmpty` says which pieces count as empty.
template <typename IsEmpty>
std::optional<RecordFields> CutRecord(std::string_view record, IsEmpty isEmpty) {
    RecordFields fields;
    std::string_view rest = record;
    std::size_t count = 0;
    for (bool first = true; count < kRecordFieldCount; first = false) {
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            // Without a "/" the cut gives an empty piece: the first is kept.
            if (first) {
                fields[count++] = rest.substr(0, 0);
            }
            break;
        }
        const std::string_view piece = rest.substr(0, slash);
        rest.remove_prefix(slash + 1);
        if (!first && isEmpty(piece)) {
            break;
        }
        fields[count++] = piece;
    }
    if (count == kRecordFieldCount) {
        return fields;
    }
    if (count == kRecordFieldCount - 1) {
        fields[count] = rest;
        return fields;
    }
    return std::nullopt;
}

/// The error of a record whose cleaned text `record`, item `n`, has fewer than four fields.
Error TooFewFields(std::string_view record, std::int16_t n) {
    return Error(kSubscriptOutOfRange, "Item " + std::to_string(n + 1) + " of the kill log (" +
                                           QuotedForDescription(record) +
                                           ") is a kill record with fewer than four fields.");
}

}  // namespace

void StoreRecord(ScanResult& result, std::string_view record, std::int16_t n) {
    const auto fields = CutRecord(record, [](std::string_view piece) { return piece.empty(); });
    if (!fields) {
        throw TooFewFields(record, n);
    }
    const auto& [me, victim, killer, type] = *fields;
    result.setRecordFields(static_cast<std::size_t>(n), me, victim, killer, type);
}

void StoreRecordRemovingControls(ScanResult& result, std::string_view item, std::int16_t n) {
    // A piece of removed characters alone is empty once they are removed.
    const auto fields = CutRecord(item, [](std::string_view piece) {
        return std::all_of(piece.begin(), piece.end(), IsRemovedControl);
    });
    if (!fields) {
        // The description quotes the start of the cleaned text; the item is only copied whole
        // on this way out, when no field of it is kept.
        throw TooFewFields(CleanControlCharacters(item), n);
    }
    const auto& [me, victim, killer, type] = *fields;
    result.setRecordFields(static_cast<std::size_t>(n), CleanControlCharacters(me),
                           CleanControlCharacters(victim), CleanControlCharacters(killer),
                           CleanControlCharacters(type));
}

void ClassifyRecord(ScanResult& result, std::int16_t n) {
    const auto entry = static_cast<std::size_t>(n);
    ClassifyIds(result, ValueOfText(result.me[entry]), ValueOfText(result.victim[entry]),
                ValueOfText(result.killer[entry]), result.type[entry]);
}

bool StorePlainRecord(ScanResult& result, std::string_view item, std::int16_t n) {
    const auto plain = ReadPlainRecord(item);
    if (!plain) {
        return false;
    }
    const auto& [me, victim, killer, type] = plain->fields;
    result.setRecordFields(static_cast<std::size_t>(n), me, victim, killer, type);
    ClassifyIds(result, plain->ids[0], plain->ids[1], plain->ids[2], type);
    return true;
}

}  // namespace zrk
