// The handling of one kill-log item: control clean-up, objective keywords and the record test.
#include "scan/ScanItem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "scan/KillRecord.h"
#include "text/Counter16.h"
#include "text/StringHelpers.h"

namespace zrk {

namespace {

/// What one byte of an item tells the scan: bits 0 to 25 mark the ASCII letters (a or A is
/// bit 0), and two more bits mark "/" and the control characters the clean-up removes.
constexpr std::uint32_t kLetterBits = (1u << 26) - 1;
constexpr std::uint32_t kSlashBit = 1u << 26;
constexpr std::uint32_t kControlBit = 1u << 27;

constexpr std::array<std::uint32_t, 256> MakeByteTraits() {
    std::array<std::uint32_t, 256> traits{};
    for (unsigned letter = 0; letter < 26; ++letter) {
        traits['a' + letter] = 1u << letter;
        traits['A' + letter] = 1u << letter;
    }
    traits['/'] = kSlashBit;
    // U+0008, U+000B, U+000C, U+0010 and U+0011. Removing the pair U+0010 U+000B and then
    // each of these one after the other leaves exactly the text without any of them, so a
    // single pass that drops them gives the same result.
    for (const unsigned control : {0x08u, 0x0Bu, 0x0Cu, 0x10u, 0x11u}) {
        traits[control] = kControlBit;
    }
    return traits;
}

constexpr std::array<std::uint32_t, 256> kByteTraits = MakeByteTraits();

constexpr std::uint32_t TraitsOf(char c) {
    return kByteTraits[static_cast<unsigned char>(c)];
}

/// The traits of every byte of `text` together, found in one pass.
std::uint32_t TraitsOf(std::string_view text) {
    std::uint32_t traits = 0;
    for (const char c : text) {
        traits |= TraitsOf(c);
    }
    return traits;
}

/// The letter bits of every keyword: a text can only hold a keyword when it holds each of
/// the keyword's letters, in either case.
constexpr std::array<std::uint32_t, kObjectiveCount> kKeywordLetters = [] {
    std::array<std::uint32_t, kObjectiveCount> letters{};
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        for (const char c : kObjectiveKeywords[i]) {
            letters[i] |= TraitsOf(c) & kLetterBits;
        }
    }
    return letters;
}();

/// Adds 1 to the tally of each keyword that `text` holds, in keyword order. `letters` are the
/// letter bits of the text's traits.
void CountObjectives(ScanResult& result, std::string_view text, std::uint32_t letters) {
    // Most items are kill records of digits and "/" that hold no letter at all, and most of
    // the others lack a letter of all keywords but one, so few texts are searched.
    if (letters == 0) {
        return;
    }
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        const std::string_view keyword = kObjectiveKeywords[i];
        if ((letters & kKeywordLetters[i]) != kKeywordLetters[i] ||
            FindText(text, keyword, 0, kTextCompare) == std::string_view::npos) {
            continue;
        }
        IncrementChecked(result.ObjectiveTally[i], [keyword] {
            return OverflowDescription("the " + std::string(keyword) + " count");
        });
    }
}

/// Counts the item just handled and gives the columns an empty entry for an item that was
/// not a kill record, so that they hold one entry per item.
void AdvanceItemCount(ScanResult& result) {
    IncrementChecked(result.nItemCount, [] {
        return "Overflow: the kill log has more than " + Counter16MaxText() +
               " items; start a new log or split this one.";
    });
    result.growColumns(static_cast<std::size_t>(result.nItemCount));
}

/// Cleans any item, counts its keywords, and stores and classifies it when it holds a "/".
void ScanOtherItem(ScanResult& result, std::string_view item) {
    // Removing control characters leaves the letters and slashes as they are, so the traits
    // of the item hold for the cleaned text too. Control characters are rare, so the item
    // is only copied when it holds one.
    const std::uint32_t traits = TraitsOf(item);
    std::string cleanedCopy;
    std::string_view text = item;
    if ((traits & kControlBit) != 0) {
        cleanedCopy = CleanControlCharacters(item);
        text = cleanedCopy;
    }

    CountObjectives(result, text, traits & kLetterBits);

    if ((traits & kSlashBit) != 0) {
        StoreRecord(result, text, result.nItemCount);
        ClassifyRecord(result, result.nItemCount);
    }
}

}  // namespace

std::string CleanControlCharacters(std::string_view item) {
    std::string cleaned;
    cleaned.reserve(item.size());
    std::copy_if(item.begin(), item.end(), std::back_inserter(cleaned),
                 [](char c) { return (TraitsOf(c) & kControlBit) == 0; });
    return cleaned;
}

void ScanItem(ScanResult& result, std::string_view item) {
    if (!StorePlainRecord(result, item, result.nItemCount)) {
        ScanOtherItem(result, item);
    }
    AdvanceItemCount(result);
}

}  // namespace zrk
