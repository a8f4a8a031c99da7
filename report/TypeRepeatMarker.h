// The marking of repeated type texts, entry by entry or over a whole column, so that each code
// of the kill log gets one row.
// Checked against tests/report/LiteralStatsPage.h by tests/report/StatsPageDifferentialTest.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

/// Written over every repeated type text, so that each code gets one row only.
inline constexpr std::string_view kDuplicateMark = "61524";

/// Marks the entries of a type column that repeat an earlier text, one position at a time in
/// increasing order, remembering the first occurrences met so far. The column must keep its
/// size, and its first occurrences their texts, while the marker is used.
class TypeRepeatMarker {
public:
    /// A marker that has met no entry of `column` yet.
    explicit TypeRepeatMarker(std::vector<std::string>& column);

    /// Writes "61524" over the entry at `position` when its text equals that of an entry met
    /// earlier, and gives true; otherwise remembers it as a first occurrence and gives false.
    bool markRepeat(std::size_t position);

private:
    std::vector<std::string>& m_column;
    std::uint64_t m_positionMask;
    std::vector<std::uint64_t> m_slots;
};

/// Keeps the first occurrence of each distinct text of `type` and overwrites every later
/// occurrence with kDuplicateMark.
void MarkDuplicateTypes(std::vector<std::string>& type);

}  // namespace zrk
