// The marking of repeated type texts, entry by entry or over a whole column.
#include "report/TypeRepeatMarker.h"

#include <bit>
#include <functional>
#include <string_view>

namespace zrk {

// Comparing every entry with every earlier one would take time quadratic in the length of the
// log; a hash set of the first occurrences met so far gives the same marks in one pass. The set
// is an open-addressing table, at most half full, whose slots hold a position plus one (0 is a
// free slot) in their low bits and the high bits of its text's hash above them. The hash bits
// let a probe pass over a slot of another text without reading that text, which after a long
// scan is far away in memory; only equal bits lead to a comparison, so fewer bits for a longer
// column only cost time.
TypeRepeatMarker::TypeRepeatMarker(std::vector<std::string>& column)
    : m_column(column), m_positionMask((std::uint64_t{1} << std::bit_width(column.size())) - 1) {
    std::size_t slotCount = 16;
    while (slotCount < 2 * column.size()) {
        slotCount *= 2;
    }
    m_slots.assign(slotCount, 0);
}

// First occurrences are never rewritten, so no remembered position sees its text change. A
// later "61524" becomes "61524" whether it counts as a repeat or not, so the marks written on
// the way need not be remembered.
bool TypeRepeatMarker::markRepeat(std::size_t position) {
    std::string& text = m_column[position];
    const std::uint64_t textHash = std::hash<std::string_view>()(text);
    const std::uint64_t hashBits = textHash & ~m_positionMask;
    const std::size_t slotMask = m_slots.size() - 1;
    for (std::size_t slot = textHash & slotMask;; slot = (slot + 1) & slotMask) {
        const std::uint64_t entry = m_slots[slot];
        if (entry == 0) {
            m_slots[slot] = hashBits | (position + 1);
            return false;
        }
        if ((entry & ~m_positionMask) == hashBits &&
            m_column[(entry & m_positionMask) - 1] == text) {
            text = kDuplicateMark;
            return true;
        }
    }
}

void MarkDuplicateTypes(std::vector<std::string>& type) {
    TypeRepeatMarker marker(type);
    for (std::size_t position = 0; position < type.size(); ++position) {
        marker.markRepeat(position);
    }
}

}  // namespace zrk
