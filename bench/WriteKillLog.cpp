// zrk-write-kill-log: writes one of the generated benchmark kill logs to a file, so that
// whole runs of zrk-stats and of other tools can be timed on the same bytes.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/KillLogGenerator.h"

namespace {

/// The most items a kill log may hold.
constexpr std::size_t kLogItems = 32767;

constexpr std::string_view kUsage =
    "usage: zrk-write-kill-log realistic|distinct-unknown-types|long-items PATH\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view kind = argv[1];
    std::string log;
    if (kind == "realistic") {
        log = zrk::bench::RealisticKillLog(kLogItems);
    } else if (kind == "distinct-unknown-types") {
        log = zrk::bench::DistinctUnknownTypeLog(kLogItems);
    } else if (kind == "long-items") {
        log = zrk::bench::LongItemKillLog(kLogItems);
    } else {
        std::cerr << kUsage;
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(log.data(), static_cast<std::streamsize>(log.size()));
    out.close();
    if (!out) {
        std::cerr << "zrk-write-kill-log: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
