// Speed of the whole kill-log scan beside a plain read of the same bytes.
//
// BM_ReadAndCountLineEnds is the floor: it opens the file, reads its bytes once and counts
// the line ends. BM_ScanKillLog does all the scan does on the same file; the ratio of the
// two times says what the item input, clean-up, keywords and classification cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/KillLogGenerator.h"
#include "bench/PlainRead.h"
#include "scan/KillLogScan.h"

namespace {

/// The most items a kill log may hold.
constexpr std::size_t kLogItems = 32767;

/// The generated log, written to a temporary file once and removed at exit.
class BenchmarkLog {
public:
    BenchmarkLog()
        // The process id keeps two runs at the same time from sharing, and removing, one file.
        : m_path(std::filesystem::temp_directory_path() /
                 ("zrk-bench-scan-kill-log-" + std::to_string(::getpid()) + ".txt")) {
        const std::string log = zrk::bench::RealisticKillLog(kLogItems);
        m_bytes = log.size();
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(log.data(), static_cast<std::streamsize>(log.size()));
    }
    ~BenchmarkLog() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }

    std::string path() const { return m_path.string(); }
    std::int64_t bytes() const { return static_cast<std::int64_t>(m_bytes); }

private:
    std::filesystem::path m_path;
    std::size_t m_bytes = 0;
};

const BenchmarkLog& Log() {
    static const BenchmarkLog log;
    return log;
}

void BM_ScanKillLog(benchmark::State& state) {
    const std::string path = Log().path();
    for (auto _ : state) {
        zrk::ScanResult result = zrk::ScanKillLog(path);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * Log().bytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLogItems));
}
BENCHMARK(BM_ScanKillLog)->Unit(benchmark::kMicrosecond);

void BM_ReadAndCountLineEnds(benchmark::State& state) {
    const std::string path = Log().path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zrk::bench::ReadAndCountLineEnds(path));
    }
    state.SetBytesProcessed(state.iterations() * Log().bytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLogItems));
}
BENCHMARK(BM_ReadAndCountLineEnds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
