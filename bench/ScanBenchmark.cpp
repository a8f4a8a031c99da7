// Speed of the whole kill-log scan beside a plain read of the same bytes.
//
// BM_ReadAndCountLineEnds is the floor: it opens the file, reads its bytes once and counts
// the line ends. BM_ScanKillLog does all the scan does on the same file; the ratio of the
// two times says what the item input, clean-up, keywords and classification cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/KillLogGenerator.h"
#include "scan/KillLogScan.h"

namespace {

/// The most items a kill log may hold.
constexpr std::size_t kLogItems = 32767;

/// The generated log, written to a temporary file once and removed at exit.
class BenchmarkLog {
public:
    BenchmarkLog()
        : m_path(std::filesystem::temp_directory_path() / "zrk-bench-scan-kill-log.txt") {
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

/// Reads the file once in blocks and counts its line ends: CR, CR LF and a lone LF each one.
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
            const char c = block[i];
            lineEnds += (c == '\r') || (c == '\n' && !afterCr);
            afterCr = c == '\r';
        }
    }
    std::fclose(file);
    return lineEnds;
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
        benchmark::DoNotOptimize(ReadAndCountLineEnds(path));
    }
    state.SetBytesProcessed(state.iterations() * Log().bytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLogItems));
}
BENCHMARK(BM_ReadAndCountLineEnds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
