// The handling of one kill-log item: control clean-up, objective keywords and the record test.
#include "scan/ScanItem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <string>

#include "scan/KeywordMatcher.h"
#include "scan/KillRecord.h"
#include "text/ByteScan.h"
#include "text/Counter16.h"

namespace zrk {

namespace {

/// The control characters the clean-up removes. Removing the pair U+0010 U+000B and then each
/// of these one after the other leaves exactly the text without any of them, so a single pass
/// that drops them gives the same result.
constexpr std::array<char, 5> kRemovedControls = {'\x08', '\x0B', '\x0C', '\x10', '\x11'};

constexpr bool IsRemovedControl(char c) {
    return std::find(kRemovedControls.begin(), kRemovedControls.end(), c) != kRemovedControls.end();
}

/// Whether `item` holds a control character that the clean-up removes. Every byte of every
/// item is tested, sixteen at a time: all of those characters are below U+0012, which most
/// blocks hold no byte of, so only a block that does is tested for each of them.
bool HoldsRemovedControl(std::string_view item) {
    const auto marks = [](ByteBlock block) {
        ByteMarks removed = block < RepeatedByte(0x12);
        if (AnyMarked(removed)) {
            removed = ByteMarks{};
            for (const char control : kRemovedControls) {
                removed |= block == RepeatedByte(static_cast<unsigned char>(control));
            }
        }
        return removed;
    };
    return FindMarkedByte(item, 0, marks) != item.size();
}

/// Adds 1 to the tally of each keyword in `keywords` (a set as FindObjectiveKeywords gives
/// it), in keyword order.
void CountObjectives(ScanResult& result, std::uint32_t keywords) {
    for (; keywords != 0; keywords &= keywords - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(keywords));
        IncrementChecked(result.ObjectiveTally[i], [i] {
            return OverflowDescription("the " + std::string(kObjectiveKeywords[i]) + " count");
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
    // The item is only copied when it holds a control character to remove.
    std::string cleanedCopy;
    std::string_view text = item;
    if (HoldsRemovedControl(item)) {
        cleanedCopy = CleanControlCharacters(item);
        text = cleanedCopy;
    }

    CountObjectives(result, FindObjectiveKeywords(text));

    if (text.find('/') != std::string_view::npos) {
        StoreRecord(result, text, result.nItemCount);
        ClassifyRecord(result, result.nItemCount);
    }
}

}  // namespace

std::string CleanControlCharacters(std::string_view item) {
    std::string cleaned;
    cleaned.reserve(item.size());
    std::copy_if(item.begin(), item.end(), std::back_inserter(cleaned),
                 [](char c) { return !IsRemovedControl(c); });
    return cleaned;
}

void ScanItem(ScanResult& result, std::string_view item) {
    if (!StorePlainRecord(result, item, result.nItemCount)) {
        ScanOtherItem(result, item);
    }
    AdvanceItemCount(result);
}

}  // namespace zrk
