// The handling of one kill-log item: control clean-up, objective keywords and the record test.
#include "scan/ScanItem.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "text/Counter16.h"
#include "text/StringHelpers.h"

namespace zrk {

namespace {

/// The bytes the clean-up removes: U+0008, U+000B, U+000C, U+0010 and U+0011. Removing the
/// pair U+0010 U+000B and then each of these one after the other leaves exactly the text
/// without any of them, so a single pass that drops them gives the same result.
constexpr std::uint32_t kControlCharacterMask =
    (1u << 0x08) | (1u << 0x0B) | (1u << 0x0C) | (1u << 0x10) | (1u << 0x11);

constexpr bool IsControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 && (kControlCharacterMask & (1u << byte)) != 0;
}

constexpr const char* kItemCountOverflow =
    "Overflow: the kill log has more than 32,767 items; start a new log or split this one.";

/// One bit per ASCII letter (a = bit 0) that `text` holds in either case.
std::uint32_t LettersIn(std::string_view text) {
    std::uint32_t letters = 0;
    for (const char c : text) {
        // Setting bit 0x20 maps A-Z onto a-z and leaves every other byte outside a-z.
        const unsigned offset = (static_cast<unsigned char>(c) | 0x20u) - 'a';
        if (offset < 26) {
            letters |= 1u << offset;
        }
    }
    return letters;
}

std::uint32_t LetterBit(char letter) {
    return 1u << ((static_cast<unsigned char>(letter) | 0x20u) - 'a');
}

/// Adds 1 to the tally of each keyword that `text` holds, in keyword order.
void CountObjectives(ScanResult& result, std::string_view text) {
    // A keyword can only occur where its first letter does; most items are kill records of
    // digits and "/" and hold no letter at all, so they skip the searches.
    const std::uint32_t letters = LettersIn(text);
    if (letters == 0) {
        return;
    }
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        const std::string_view keyword = kObjectiveKeywords[i];
        if ((letters & LetterBit(keyword[0])) == 0 ||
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
    IncrementChecked(result.nItemCount, [] { return kItemCountOverflow; });
    result.growColumns(static_cast<std::size_t>(result.nItemCount));
}

}  // namespace

std::string CleanControlCharacters(std::string_view item) {
    std::string cleaned;
    cleaned.reserve(item.size());
    std::copy_if(item.begin(), item.end(), std::back_inserter(cleaned),
                 [](char c) { return !IsControlCharacter(c); });
    return cleaned;
}

void ScanItem(ScanResult& result, std::string_view item) {
    // Control characters are rare, so the item is only copied when it holds one.
    std::string cleanedCopy;
    std::string_view text = item;
    if (std::any_of(item.begin(), item.end(), IsControlCharacter)) {
        cleanedCopy = CleanControlCharacters(item);
        text = cleanedCopy;
    }

    CountObjectives(result, text);

    if (text.find('/') != std::string_view::npos) {
        StoreRecord(result, text, result.nItemCount);
        ClassifyRecord(result, result.nItemCount);
    }

    AdvanceItemCount(result);
}

}  // namespace zrk
