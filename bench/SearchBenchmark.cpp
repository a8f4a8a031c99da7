// Speed of the whole search without a window beside a plain read of the same log bytes.
//
// BM_Search runs cmdsearch_Click on an InMemoryWindow in a temporary working folder, the
// settings save included, so it measures everything a press of "Search File" costs apart from
// drawing. The worst case of the page phase gives every item a record with a type of its own
// that is no table code, so each item gets its own row; the realistic log shows a real match.
// BM_ReadLog opens the same log file, reads its bytes once and counts the line ends: the floor
// the search is measured against.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/KillLogGenerator.h"
#include "bench/PlainRead.h"
#include "commands/InMemoryWindow.h"
#include "commands/SearchCommand.h"

namespace {

namespace fs = std::filesystem;

/// The most items a kill log may hold.
constexpr std::int64_t kMaxItems = 32767;

/// A row template of 100 bytes with each placeholder once.
constexpr std::string_view kRowTemplate =
    "<tr class=row><td class=weapon>%1</td><td class=k>%2</td><td class=d>%3</td>"
    "<td class=s>%4</td></tr>";
static_assert(kRowTemplate.size() == 100);

constexpr std::string_view kTemplateName = "row.html";
constexpr std::string_view kPageText = "<html><body>\r\n<stats>\r\n</body></html>\r\n";

/// A kind of generated kill log.
struct LogKind {
    std::string_view name;
    std::string (*make)(std::size_t items);
};

const LogKind kWorstCase = {"distinct-unknown-types", [](std::size_t items) {
                                return zrk::bench::DistinctUnknownTypeLog(items);
                            }};
const LogKind kRealistic = {"realistic",
                            [](std::size_t items) { return zrk::bench::RealisticKillLog(items); }};

/// A generated kill log written into the working folder.
struct LogFile {
    std::string name;
    std::int64_t bytes = 0;
};

/// A temporary folder made the working folder for the whole run, as the window's is: the
/// search reads its log and template there and saves the settings file there. Each log is
/// generated and written once, on first use.
class WorkingFolder {
public:
    WorkingFolder() : m_previous(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "zrk-bench-search-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_path = pattern;
        fs::current_path(m_path);
        Write(kTemplateName, kRowTemplate);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        fs::current_path(m_previous, ignored);
        fs::remove_all(m_path, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    /// The log file of `kind` with `items` items.
    const LogFile& log(const LogKind& kind, std::int64_t items) {
        const std::string name = std::string(kind.name) + "-" + std::to_string(items) + ".txt";
        auto found = m_logs.find(name);
        if (found == m_logs.end()) {
            const std::string bytes = kind.make(static_cast<std::size_t>(items));
            Write(name, bytes);
            found =
                m_logs.emplace(name, LogFile{name, static_cast<std::int64_t>(bytes.size())}).first;
        }
        return found->second;
    }

private:
    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + (m_path / name).string());
        }
    }

    fs::path m_previous;
    fs::path m_path;
    std::map<std::string, LogFile> m_logs;
};

WorkingFolder& Folder() {
    static WorkingFolder folder;
    return folder;
}

void BM_Search(benchmark::State& state, const LogKind& kind) {
    const std::int64_t items = state.range(0);
    const LogFile& log = Folder().log(kind, items);
    // A completed search disables "Search File", so every run needs a window of its own. It is
    // made, and the previous one with its page of several megabytes freed, outside the timing.
    std::optional<zrk::InMemoryWindow> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.emplace();
        window->setText(zrk::TextField::txtfile, log.name);
        window->setText(zrk::TextField::txthtml1, std::string(kTemplateName));
        window->setText(zrk::TextField::txtalias, "Kestrel");
        window->setText(zrk::TextField::txthtmlinfo, std::string(kPageText));
        state.ResumeTiming();

        zrk::cmdsearch_Click(*window);

        if (window->messages().empty() || window->messages().back().text != "Search Completed!") {
            state.SkipWithError("the search did not complete");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * log.bytes);
    if (window) {
        state.counters["page_bytes"] =
            static_cast<double>(window->text(zrk::TextField::txthtmlinfo).size());
    }
}

void BM_ReadLog(benchmark::State& state, const LogKind& kind) {
    const std::int64_t items = state.range(0);
    const LogFile& log = Folder().log(kind, items);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zrk::bench::ReadAndCountLineEnds(log.name));
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * log.bytes);
}

BENCHMARK_CAPTURE(BM_Search, worst_case, kWorstCase)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(kMaxItems)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, realistic, kRealistic)->Arg(kMaxItems)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLog, worst_case, kWorstCase)
    ->Arg(kMaxItems)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLog, realistic, kRealistic)->Arg(kMaxItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
