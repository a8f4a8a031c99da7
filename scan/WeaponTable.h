// The game's weapon and cause codes with the names the stats page shows for them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zrk {

/// One code of the table: its text as a kill record carries it, and its display name.
struct WeaponEntry {
    int code;
    std::string_view codeText;
    std::string_view name;
};

inline constexpr std::size_t kWeaponCount = 39;
/// The name shown for a type text that is not a code of the table.
inline constexpr std::string_view kUnknownTypeName = "Unknown Type";
/// The code whose counters are 32-bit instead of 16-bit.
inline constexpr int kVehicleSpawnCode = 34;
/// The code whose suicides go into the player's summary row.
inline constexpr int kCtrlKSuicideCode = 99;

/// The 39 entries in table order: codes 0 to 36, then 98, then 99.
const std::array<WeaponEntry, kWeaponCount>& WeaponTable();

/// The index in WeaponTable() of the entry whose code text equals `type` exactly, if any.
std::optional<std::size_t> FindWeapon(std::string_view type);

/// The index in WeaponTable() of `code`, which must be one of the table's codes.
std::size_t WeaponIndex(int code);

/// The display name of a type text: the entry's name, or "Unknown Type".
std::string_view WeaponDisplayName(std::string_view type);

}  // namespace zrk
