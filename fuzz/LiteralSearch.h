// Plain searches that the fuzz targets compare the fast code with: byte by byte, with nothing
// clever to go wrong.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scan/ScanResult.h"

namespace zrk::fuzzing {

/// The 0-based position of the first `find` in `text` at or after `from`, comparing byte by
/// byte, the letters A to Z without regard to case when `foldCase`; npos when there is none.
std::size_t LiteralFind(std::string_view text, std::string_view find, std::size_t from,
                        bool foldCase);

/// `item` with every U+0010 U+000B pair removed, then every U+0008, U+0011, U+0010, U+000B and
/// U+000C, one sequence after the other, each searched again from the start after a removal.
std::string LiteralCleanUp(std::string_view item);

/// For each objective, 1 when `text` holds its keyword in any case, 0 otherwise.
std::array<std::int16_t, kObjectiveCount> LiteralKeywordsIn(std::string_view text);

}  // namespace zrk::fuzzing
