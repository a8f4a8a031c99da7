// Fuzz target: ScanItem over arbitrary items, compared with the thirteen plain case-blind
// keyword searches on the plainly cleaned text, and with the general record handling.
//
// Input: the items one after the other, each ended by 0xFF.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/LiteralSearch.h"
#include "scan/KillRecord.h"
#include "scan/ScanItem.h"
#include "scan/ScanResult.h"
#include "text/Error.h"

namespace {

using zrk::ScanResult;
using zrk::fuzzing::Require;

/// The items of one input that are scanned, so that one input stays quick.
constexpr std::size_t kMostItems = 256;

std::optional<int> ScanFast(ScanResult& result, std::string_view item) {
    try {
        zrk::ScanItem(result, item);
        return std::nullopt;
    } catch (const zrk::Error& error) {
        return error.number();
    }
}

/// The item as the scan's general steps take it: cleaned plainly, its keywords searched
/// plainly, and a text with a "/" stored and classified by the general record handling, which
/// the fast path for plain records must agree with.
std::optional<int> ScanPlainly(ScanResult& result, std::string_view item) {
    const std::string cleaned = zrk::fuzzing::LiteralCleanUp(item);
    Require(zrk::CleanControlCharacters(item) == cleaned,
            "the clean-up removes the five control characters", zrk::CleanControlCharacters(item),
            cleaned);
    const auto found = zrk::fuzzing::LiteralKeywordsIn(cleaned);
    for (std::size_t i = 0; i < zrk::kObjectiveCount; ++i) {
        result.ObjectiveTally[i] = static_cast<std::int16_t>(result.ObjectiveTally[i] + found[i]);
    }
    if (cleaned.find('/') != std::string::npos) {
        try {
            zrk::StoreRecord(result, cleaned, result.nItemCount);
            zrk::ClassifyRecord(result, result.nItemCount);
        } catch (const zrk::Error& error) {
            return error.number();
        }
    }
    ++result.nItemCount;
    result.growColumns(static_cast<std::size_t>(result.nItemCount));
    return std::nullopt;
}

void RequireSameTally(const zrk::WeaponTally& actual, const zrk::WeaponTally& expected,
                      std::string_view what) {
    Require(actual == expected, what,
            std::to_string(actual.nKills) + "/" + std::to_string(actual.nDeaths) + "/" +
                std::to_string(actual.nSuicides),
            std::to_string(expected.nKills) + "/" + std::to_string(expected.nDeaths) + "/" +
                std::to_string(expected.nSuicides));
}

void RequireSameResult(const ScanResult& actual, const ScanResult& expected) {
    for (std::size_t i = 0; i < zrk::kObjectiveCount; ++i) {
        Require(actual.ObjectiveTally[i] == expected.ObjectiveTally[i],
                "each keyword is counted once per item that holds it in any case",
                std::to_string(actual.ObjectiveTally[i]),
                std::to_string(expected.ObjectiveTally[i]));
    }
    Require(actual.nItemCount == expected.nItemCount, "every item is counted");
    Require(actual.me == expected.me && actual.victim == expected.victim &&
                actual.killer == expected.killer && actual.type == expected.type,
            "the record columns hold the fields of the general cut");
    for (std::size_t i = 0; i < zrk::kWeaponCount; ++i) {
        RequireSameTally(actual.weaponTallies[i], expected.weaponTallies[i],
                         "each weapon code counts as the general classification does");
    }
    RequireSameTally(actual.UnknownTally, expected.UnknownTally,
                     "unknown types count as the general classification does");
    Require(actual.nTotalKills == expected.nTotalKills &&
                actual.nTotalDeaths == expected.nTotalDeaths &&
                actual.nTotalSuicides == expected.nTotalSuicides,
            "the totals count as the general classification does");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> items = zrk::fuzzing::AllInputParts(data, size);
    if (items.size() > kMostItems) {
        items.resize(kMostItems);
    }
    ScanResult fast;
    ScanResult plain;
    for (const std::string_view item : items) {
        const std::optional<int> fastError = ScanFast(fast, item);
        const std::optional<int> plainError = ScanPlainly(plain, item);
        Require(fastError == plainError, "an item fails exactly when the general steps fail",
                "error " + std::to_string(fastError.value_or(0)),
                "error " + std::to_string(plainError.value_or(0)));
        if (fastError) {
            // The scan ends at its first error.
            return 0;
        }
    }
    RequireSameResult(fast, plain);
    return 0;
}
