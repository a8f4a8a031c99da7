// The floor the benchmarks measure against: reading a file's bytes once.
#pragma once

#include <cstdint>
#include <string>

namespace zrk::bench {

/// Opens the file at `path`, reads it once in blocks and counts its line ends (CR, CR LF and
/// a lone LF each one, as the item input counts them); -1 when it cannot be opened.
std::int64_t ReadAndCountLineEnds(const std::string& path);

}  // namespace zrk::bench
