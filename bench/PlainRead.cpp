#include "bench/PlainRead.h"

#include <cstdio>

namespace zrk::bench {

std::int64_t ReadAndCountLineEnds(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    char block[1 << 16];
    std::int64_t lineEnds = 0;
    bool afterCr = false;
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            lineEnds += block[i] == '\r' || (block[i] == '\n' && !afterCr);
            afterCr = block[i] == '\r';
        }
    }
    std::fclose(file);
    return lineEnds;
}

}  // namespace zrk::bench
