// The handling of one kill-log item: control clean-up, objective keywords and the record test.
#include "scan/ScanItem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "scan/KeywordMatcher.h"
#include "scan/KillRecord.h"
#include "text/Counter16.h"

namespace zrk {

namespace {

/// The length of the longest objective keyword.
constexpr std::size_t kLongestKeyword = [] {
    std::size_t longest = 0;
    for (const std::string_view keyword : kObjectiveKeywords) {
        longest = std::max(longest, keyword.size());
    }
    return longest;
}();

/// How many bytes of an item that holds control characters are cleaned at a time.
constexpr std::size_t kCleanedStretch = 16384;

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

/// The keywords of the cleaned text of `item`, found without a cleaned copy of the whole
/// item, which may be as long as the file: it is cleaned a stretch at a time into a buffer
/// that keeps the last bytes of the stretch before, so that a keyword that runs over two
/// stretches is found whole.
std::uint32_t KeywordsOfCleanedText(std::string_view item) {
    constexpr std::size_t kKept = kLongestKeyword - 1;
    std::string cleaned;
    cleaned.reserve(std::min(item.size(), kCleanedStretch) + kKept);
    std::uint32_t found = 0;
    for (std::size_t at = 0; at < item.size(); at += kCleanedStretch) {
        const std::size_t kept = std::min(cleaned.size(), kKept);
        cleaned.erase(0, cleaned.size() - kept);
        AppendCleaned(cleaned, item.substr(at, kCleanedStretch));
        found |= FindObjectiveKeywords(cleaned);
    }
    return found;
}

/// Cleans any item, counts its keywords, and stores and classifies it when it holds a "/".
/// The item is cleaned where it holds control characters only, and only as far as each step
/// needs it, so that a long item is never copied whole.
void ScanOtherItem(ScanResult& result, std::string_view item) {
    const bool holdsControls = HoldsRemovedControl(item);
    CountObjectives(result,
                    holdsControls ? KeywordsOfCleanedText(item) : FindObjectiveKeywords(item));

    // No removed character is a "/", so the cleaned text holds one where the item does.
    if (item.find('/') != std::string_view::npos) {
        if (holdsControls) {
            StoreRecordRemovingControls(result, item, result.nItemCount);
        } else {
            StoreRecord(result, item, result.nItemCount);
        }
        ClassifyRecord(result, result.nItemCount);
    }
}

}  // namespace

void ScanItem(ScanResult& result, std::string_view item) {
    if (!StorePlainRecord(result, item, result.nItemCount)) {
        ScanOtherItem(result, item);
    }
    AdvanceItemCount(result);
}

}  // namespace zrk
