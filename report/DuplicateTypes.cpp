// The marking of repeated type texts, so that each code of the kill log gets one row.
#include <unordered_set>

#include "report/StatsBlock.h"

namespace zrk {

// Comparing every entry with every earlier one would take time quadratic in the length of the
// log; a set of the texts met so far gives the same marks in one pass. It holds views of first
// occurrences only, which are never rewritten, so no view changes under it. A later "61524"
// becomes "61524" whether it counts as a repeat or not, so marks written on the way need not
// be compared with.
void MarkDuplicateTypes(std::vector<std::string>& type) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(type.size());
    for (std::string& text : type) {
        if (!seen.insert(text).second) {
            text = kDuplicateMark;
        }
    }
}

}  // namespace zrk
