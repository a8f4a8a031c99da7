// The outcome of one search over a kill log.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scan/WeaponTable.h"

namespace zrk {

/// The thirteen objective events, in the order their keywords are tested.
enum class Objective : std::size_t {
    FlagCarKill,
    FlagDef,
    FlagAsst,
    FlagRet,
    GenDes,
    GenDef,
    GenRep,
    BountyTar,
    Bountystand,
    Bountybonus,
    RabbitFlag,
    VehicleDes,
    FlagCap,
};
inline constexpr std::size_t kObjectiveCount = 13;

/// The keyword of each objective, indexed by Objective; found in an item regardless of case.
inline constexpr std::array<std::string_view, kObjectiveCount> kObjectiveKeywords = {
    "FlagCarKill", "FlagDef",     "FlagAsst",    "FlagRet",    "GenDes",     "GenDef",  "GenRep",
    "BountyTar",   "Bountystand", "Bountybonus", "RabbitFlag", "VehicleDes", "FlagCap",
};

/// Kill, death or suicide of a kill record, seen from the local player.
enum class KillCategory { Kill, Death, Suicide };

/// The counters of one weapon code. They are 16-bit counters (overflow past 32,767), except
/// those of code 34, which are 32-bit; they are held wide here and their limit is enforced
/// where they are counted.
struct WeaponTally {
    std::int32_t nKills = 0;
    std::int32_t nDeaths = 0;
    std::int32_t nSuicides = 0;

    friend bool operator==(const WeaponTally&, const WeaponTally&) = default;
};

/// Everything one search counts. Created empty for each search.
struct ScanResult {
    /// The objective counters, indexed by Objective.
    std::array<std::int16_t, kObjectiveCount> ObjectiveTally{};
    /// The number of kill-log items read so far.
    std::int16_t nItemCount = 0;
    /// The record columns: one entry per kill-log item in log order, empty texts for an item
    /// that is not a kill record.
    std::vector<std::string> me;
    std::vector<std::string> victim;
    std::vector<std::string> killer;
    std::vector<std::string> type;
    /// The tallies of the table's codes, indexed like WeaponTable().
    std::array<WeaponTally, kWeaponCount> weaponTallies{};
    /// The one tally shared by every type text that is not a table code.
    WeaponTally UnknownTally;
    /// Totals over the table's codes only.
    std::int16_t nTotalKills = 0;
    std::int16_t nTotalDeaths = 0;
    std::int16_t nTotalSuicides = 0;

    std::int16_t objective(Objective which) const {
        return ObjectiveTally[static_cast<std::size_t>(which)];
    }
    const WeaponTally& tallyOfCode(int code) const { return weaponTallies[WeaponIndex(code)]; }
    /// Reserves room for `entries` entries in each record column.
    void reserveColumns(std::size_t entries) {
        me.reserve(entries);
        victim.reserve(entries);
        killer.reserve(entries);
        type.reserve(entries);
    }
    /// Makes each record column hold at least `entries` entries; new entries are empty texts.
    void growColumns(std::size_t entries) {
        // Entries are added one by one: an item adds one, and this builds it in place.
        while (type.size() < entries) {
            me.emplace_back();
            victim.emplace_back();
            killer.emplace_back();
            type.emplace_back();
        }
    }
    /// Puts the four fields of a kill record into entry `entry` of the record columns, with
    /// empty entries before it where the columns are shorter. The fields are views or texts;
    /// texts are moved in. The next new entry is built from the fields in place; an entry that
    /// is there already is overwritten.
    template <typename Field>
    void setRecordFields(std::size_t entry, Field&& meField, Field&& victimField,
                         Field&& killerField, Field&& typeField) {
        growColumns(entry);
        if (type.size() == entry) {
            me.emplace_back(std::forward<Field>(meField));
            victim.emplace_back(std::forward<Field>(victimField));
            killer.emplace_back(std::forward<Field>(killerField));
            type.emplace_back(std::forward<Field>(typeField));
            return;
        }
        me[entry] = std::forward<Field>(meField);
        victim[entry] = std::forward<Field>(victimField);
        killer[entry] = std::forward<Field>(killerField);
        type[entry] = std::forward<Field>(typeField);
    }
};

}  // namespace zrk
