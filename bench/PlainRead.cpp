// The floor the benchmarks measure against: reading a file's bytes once.
#include "bench/PlainRead.h"

#include <cstdio>
#include <cstring>

namespace zrk::bench {

namespace {

/// Counts the line ends of `block` (CR, and LF not behind a CR); `before` is the byte in front
/// of it. The bytes are searched as a line counter searches them, with memchr.
std::int64_t CountLineEnds(const char* block, std::size_t size, char before) {
    std::int64_t lineEnds = 0;
    const char* end = block + size;
    for (const char* cr = block; (cr = static_cast<const char*>(std::memchr(cr, '\r', end - cr)));
         ++cr) {
        ++lineEnds;
    }
    for (const char* lf = block; (lf = static_cast<const char*>(std::memchr(lf, '\n', end - lf)));
         ++lf) {
        lineEnds += (lf == block ? before : lf[-1]) != '\r';
    }
    return lineEnds;
}

}  // namespace

std::int64_t ReadAndCountLineEnds(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    char block[1 << 16];
    std::int64_t lineEnds = 0;
    char before = '\0';
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        lineEnds += CountLineEnds(block, got, before);
        before = block[got - 1];
    }
    std::fclose(file);
    return lineEnds;
}

}  // namespace zrk::bench
