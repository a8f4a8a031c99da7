// The marking of repeated type texts, so that each code of the kill log gets one row.
#include <cstddef>
#include <functional>

#include "report/StatsBlock.h"

namespace zrk {

// Comparing every entry with every earlier one would take time quadratic in the length of the
// log; a hash set of the texts met so far gives the same marks in one pass. The set is an
// open-addressing table of pointers to first occurrences, at most half full, which spares a
// node allocation per text. First occurrences are never rewritten, so no pointer sees its text
// change. A later "61524" becomes "61524" whether it counts as a repeat or not, so the marks
// written on the way need not be compared with.
void MarkDuplicateTypes(std::vector<std::string>& type) {
    std::size_t slotCount = 16;
    while (slotCount < 2 * type.size()) {
        slotCount *= 2;
    }
    std::vector<const std::string*> firstOccurrences(slotCount, nullptr);
    const std::hash<std::string_view> hash;
    for (std::string& text : type) {
        std::size_t slot = hash(text) & (slotCount - 1);
        while (firstOccurrences[slot] != nullptr && *firstOccurrences[slot] != text) {
            slot = (slot + 1) & (slotCount - 1);
        }
        if (firstOccurrences[slot] == nullptr) {
            firstOccurrences[slot] = &text;
        } else {
            text = kDuplicateMark;
        }
    }
}

}  // namespace zrk
