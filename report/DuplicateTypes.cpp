// The marking of repeated type texts, so that each code of the kill log gets one row.
#include "report/StatsBlock.h"
#include "report/TypeRepeatMarker.h"

namespace zrk {

void MarkDuplicateTypes(std::vector<std::string>& type) {
    TypeRepeatMarker marker(type);
    for (std::size_t position = 0; position < type.size(); ++position) {
        marker.markRepeat(position);
    }
}

}  // namespace zrk
