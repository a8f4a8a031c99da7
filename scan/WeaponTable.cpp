// The fixed weapon table and its exact-text lookup.
#include "scan/WeaponTable.h"

#include <string>

#include "text/Error.h"
#include "text/NumberText.h"

namespace zrk {

namespace {

/// Codes 0 to 36 sit at the index equal to their code; 98 and 99 follow them.
constexpr std::size_t kNexusCamperIndex = 37;
constexpr std::size_t kCtrlKSuicideIndex = 38;
constexpr int kLastContiguousCode = 36;
constexpr int kNexusCamperCode = 98;

constexpr std::array<WeaponEntry, kWeaponCount> kWeaponTable = {{
    {0, "0", "Default"},
    {1, "1", "Blaster"},
    {2, "2", "Plasma"},
    {3, "3", "Chaingun"},
    {4, "4", "Disc Launcher"},
    {5, "5", "Grenade / Grenade Launcher"},
    {6, "6", "Laser Rifle"},
    {7, "7", "ELF Gun"},
    {8, "8", "Mortar"},
    {9, "9", "Missile Launcher"},
    {10, "10", "Shocklance"},
    {11, "11", "Mine"},
    {12, "12", "Nearby Explosion"},
    {13, "13", "Impact with vehicle"},
    {14, "14", "Impact with ground"},
    {15, "15", "Turret"},
    {16, "16", "Plasma Turret"},
    {17, "17", "Anti-Air Turret"},
    {18, "18", "ELF Turret"},
    {19, "19", "Mortar Turret"},
    {20, "20", "Missile Turret"},
    {21, "21", "Indoor Turret"},
    {22, "22", "Outdoor Turret"},
    {23, "23", "Sentry Turret"},
    {24, "24", "Out Of Bounds"},
    {25, "25", "Lava"},
    {26, "26", "Shrike Blaster"},
    {27, "27", "Belly Turret"},
    {28, "28", "Bombs"},
    {29, "29", "Tank Chaingun"},
    {30, "30", "Tank Mortar"},
    {31, "31", "Satchel"},
    {32, "32", "MPB Missile"},
    {33, "33", "Lightning"},
    {34, "34", "Vehicle Spawn"},
    {35, "35", "Force Field Power Up"},
    {36, "36", "Crashing"},
    {98, "98", "Nexus Camper"},
    {99, "99", "Suicide (CTRL-K)"},
}};

/// The index of `code` in the table, if it is one of the table's codes.
std::optional<std::size_t> IndexOfCode(int code) {
    if (code >= 0 && code <= kLastContiguousCode) {
        return static_cast<std::size_t>(code);
    }
    if (code == kNexusCamperCode) {
        return kNexusCamperIndex;
    }
    if (code == kCtrlKSuicideCode) {
        return kCtrlKSuicideIndex;
    }
    return std::nullopt;
}

}  // namespace

const std::array<WeaponEntry, kWeaponCount>& WeaponTable() {
    return kWeaponTable;
}

// Every code text is one digit, or two digits without a leading zero, so the lookup reads
// the digits directly instead of comparing the text with 39 others for every record.
std::optional<std::size_t> FindWeapon(std::string_view type) {
    switch (type.size()) {
        case 1:
            if (!IsDigit(type[0])) {
                return std::nullopt;
            }
            return IndexOfCode(type[0] - '0');
        case 2:
            if (type[0] == '0' || !IsDigit(type[0]) || !IsDigit(type[1])) {
                return std::nullopt;
            }
            return IndexOfCode((type[0] - '0') * 10 + (type[1] - '0'));
        default:
            return std::nullopt;
    }
}

std::size_t WeaponIndex(int code) {
    if (const auto index = IndexOfCode(code)) {
        return *index;
    }
    throw Error(kInvalidArgument, "Invalid argument: " + std::to_string(code) +
                                      " is not a code of the weapon table.");
}

std::string_view WeaponDisplayName(std::string_view type) {
    const auto index = FindWeapon(type);
    return index ? kWeaponTable[*index].name : kUnknownTypeName;
}

}  // namespace zrk
