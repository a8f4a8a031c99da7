// The marking of repeated type texts, so that each code of the kill log gets one row.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "report/StatsBlock.h"

namespace zrk {

// Comparing every entry with every earlier one would take time quadratic in the length of the
// log; a hash set of the texts met so far gives the same marks in one pass. The set is an
// open-addressing table, at most half full, whose slots hold the position of a first
// occurrence plus one (0 is a free slot) in their low bits and the high bits of its hash above
// them. The hash bits let a probe pass over a slot of another text without reading that text,
// which after a long scan is far away in memory; only equal bits lead to a comparison, so
// fewer bits for a longer column only cost time. First occurrences are never rewritten, so no
// position sees its text change. A later "61524" becomes "61524" whether it counts as a repeat
// or not, so the marks written on the way need not be compared with.
void MarkDuplicateTypes(std::vector<std::string>& type) {
    std::size_t slotCount = 16;
    while (slotCount < 2 * type.size()) {
        slotCount *= 2;
    }
    const std::uint64_t positionMask = (std::uint64_t{1} << std::bit_width(type.size())) - 1;
    std::vector<std::uint64_t> slots(slotCount, 0);
    const std::hash<std::string_view> hash;
    for (std::size_t position = 0; position < type.size(); ++position) {
        std::string& text = type[position];
        const std::uint64_t textHash = hash(text);
        const std::uint64_t hashBits = textHash & ~positionMask;
        for (std::size_t slot = textHash & (slotCount - 1);; slot = (slot + 1) & (slotCount - 1)) {
            const std::uint64_t entry = slots[slot];
            if (entry == 0) {
                slots[slot] = hashBits | (position + 1);
                break;
            }
            if ((entry & ~positionMask) == hashBits && type[(entry & positionMask) - 1] == text) {
                text = kDuplicateMark;
                break;
            }
        }
    }
}

}  // namespace zrk
