// Speed of the whole kill-log scan beside a plain read of the same bytes.
//
// BM_ReadAndCountLineEnds is the floor: it opens the file, reads its bytes once and counts
// the line ends. BM_ScanKillLog does all the scan does on the same file; the ratio of the
// two times says what the item input, clean-up, keywords and classification cost.
// BM_OpenKillLog only opens the log for reading and closes it again: the share of the file's
// bytes getting into memory and being checked for UTF-8. Each runs on the realistic log of a
// match, on the long-item log of chat lines full of keyword letters, where finding the
// keywords costs most, and on the log of records of distinct unknown types, the worst case
// of the page phase, whose records all take the way of records that are not plain.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/KillLogGenerator.h"
#include "bench/PlainRead.h"
#include "files/ItemFile.h"
#include "scan/KillLogScan.h"

namespace {

/// The most items a kill log may hold.
constexpr std::size_t kLogItems = 32767;

/// A generated log, written to a temporary file once and removed at exit.
class BenchmarkLog {
public:
    BenchmarkLog(const std::string& name, const std::string& log)
        // The process id keeps two runs at the same time from sharing, and removing, one file.
        : m_path(std::filesystem::temp_directory_path() /
                 ("zrk-bench-scan-" + name + "-" + std::to_string(::getpid()) + ".txt")),
          m_bytes(log.size()) {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(log.data(), static_cast<std::streamsize>(log.size()));
    }
    ~BenchmarkLog() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    BenchmarkLog(const BenchmarkLog&) = delete;
    BenchmarkLog& operator=(const BenchmarkLog&) = delete;

    std::string path() const { return m_path.string(); }
    std::int64_t bytes() const { return static_cast<std::int64_t>(m_bytes); }

private:
    std::filesystem::path m_path;
    std::size_t m_bytes = 0;
};

const BenchmarkLog& RealisticLog() {
    static const BenchmarkLog log("realistic", zrk::bench::RealisticKillLog(kLogItems));
    return log;
}

const BenchmarkLog& DistinctTypeLog() {
    static const BenchmarkLog log("distinct-types", zrk::bench::DistinctUnknownTypeLog(kLogItems));
    return log;
}

const BenchmarkLog& LongItemLog() {
    static const BenchmarkLog log("long-items", zrk::bench::LongItemKillLog(kLogItems));
    return log;
}

/// Counts the bytes and items of `log` into the figures of `state`.
void SetProcessed(benchmark::State& state, const BenchmarkLog& log) {
    state.SetBytesProcessed(state.iterations() * log.bytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLogItems));
}

void BM_ScanKillLog(benchmark::State& state, const BenchmarkLog& (*log)()) {
    const std::string path = log().path();
    for (auto _ : state) {
        zrk::ScanResult result = zrk::ScanKillLog(path);
        benchmark::DoNotOptimize(result);
    }
    SetProcessed(state, log());
}
BENCHMARK_CAPTURE(BM_ScanKillLog, realistic, RealisticLog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScanKillLog, long_items, LongItemLog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScanKillLog, distinct_types, DistinctTypeLog)->Unit(benchmark::kMicrosecond);

void BM_OpenKillLog(benchmark::State& state, const BenchmarkLog& (*log)()) {
    const std::string path = log().path();
    for (auto _ : state) {
        zrk::ItemReader reader = zrk::OpenItemReader(path, "the kill log");
        benchmark::DoNotOptimize(zrk::AtEnd(reader));
        zrk::CloseItemReader(reader);
    }
    SetProcessed(state, log());
}
BENCHMARK_CAPTURE(BM_OpenKillLog, realistic, RealisticLog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenKillLog, long_items, LongItemLog)->Unit(benchmark::kMicrosecond);

void BM_ReadAndCountLineEnds(benchmark::State& state, const BenchmarkLog& (*log)()) {
    const std::string path = log().path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zrk::bench::ReadAndCountLineEnds(path));
    }
    SetProcessed(state, log());
}
BENCHMARK_CAPTURE(BM_ReadAndCountLineEnds, realistic, RealisticLog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndCountLineEnds, long_items, LongItemLog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndCountLineEnds, distinct_types, DistinctTypeLog)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
