// Kill logs of 200 MB that are one line without a delimiter: the Search command counts each as
// one item and completes, in an address space that grows by no more than twice the log's size.
#include "commands/SearchCommand.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "tests/commands/SearchFixture.h"
#include "tests/support/RowName.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZRK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZRK_ADDRESS_SANITIZER 1
#endif
#endif

namespace zrk::testing {
namespace {

// Rows print as their sentences.
using zrk::testing::PrintTo;

constexpr std::uintmax_t kMegabyte = 1024 * 1024;
constexpr std::uintmax_t kLogSize = 200 * kMegabyte;

/// Room for what a search allocates beside the texts of the log: the record columns made
/// ready for 32,767 items (4 x 32,767 empty texts, 4 MB), the template, the summary row, the
/// page and the settings line. Measured: the address space of the search's process grows
/// from 7 MB (the test program) to 211 MB for a log held once, and to 411 MB for a log whose
/// record keeps the whole line as its type, so 4 MB beyond the log's texts. The child may
/// grow by twice the log's size and this; 32 MB leaves room for another allocator.
constexpr std::uintmax_t kSearchAllowance = 32 * kMegabyte;

/// The address space the process holds now, from /proc/self/status; 0 when it cannot be read.
std::uintmax_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmSize:")) {
            return std::stoull(line.substr(7)) * 1024;
        }
    }
    return 0;
}

/// Writes the one-line log to `path`: `head`, then `block` repeated over kLogSize bytes, a
/// megabyte at a time.
void WriteOneLineLog(const std::string& path, std::string_view head, std::string_view block) {
    std::string megabyte;
    while (megabyte.size() < kMegabyte) {
        megabyte += block;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    for (std::uintmax_t written = 0; written < kLogSize; written += kMegabyte) {
        out.write(megabyte.data(), static_cast<std::streamsize>(megabyte.size()));
    }
    ASSERT_TRUE(out.flush()) << "cannot write " << path;
}

/// How a child process ended, and what it wrote to its pipe.
struct ChildRun {
    int status = 0;
    std::string report;
};

/// A search that hangs ends with its child process instead of outliving the test; a search
/// of the log takes about a second.
constexpr unsigned kChildSecondsAtMost = 300;

/// Runs `body` in a child process whose address space may grow by `growth` bytes beyond what
/// it holds when it starts; the child writes what `body` gives to a pipe and ends at once, so
/// that none of the parent's clean-up runs twice.
ChildRun RunWithAddressSpaceGrowth(std::uintmax_t growth,
                                   const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string report;
        const std::uintmax_t inUse = AddressSpaceInUse();
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(inUse + growth);
        if (inUse == 0) {
            report = "cannot read the address space in use";
        } else if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            report = std::string("setrlimit: ") + std::strerror(errno);
        } else {
            ::alarm(kChildSecondsAtMost);
            try {
                report = body();
            } catch (const std::exception& failure) {
                report = std::string("the search raised: ") + failure.what();
            } catch (...) {
                report = "the search raised an unknown exception";
            }
        }
        for (std::string_view rest = report; !rest.empty();) {
            const ssize_t count = ::write(pipeEnds[1], rest.data(), rest.size());
            if (count <= 0) {
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildRun run;
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(pipeEnds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) {
            break;
        }
        if (count > 0) {
            run.report.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(pipeEnds[0]);
    while (::waitpid(child, &run.status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

/// Adds a line to `report` when `actual` is not `expected`.
void Compare(std::ostringstream& report, std::string_view what, const std::string& actual,
             const std::string& expected) {
    if (actual != expected) {
        report << what << ": \"" << actual.substr(0, 200) << "\", expected \""
               << expected.substr(0, 200) << "\"\n";
    }
}

/// A one-line log: `head` once, then `block` over and over, and what its search gives.
struct OneLineCase {
    const char* name;
    std::string head;
    std::string block;  ///< a length that divides a megabyte
    std::array<const char*, 3> captions;
    std::string summaryRow;
    std::string flagCaptures;
    std::string weaponRow;
    std::string totalsRow;
};

/// Runs the search on `search` and describes every way its outcome differs from what `c`
/// expects; empty when there is none.
std::string SearchAndCompare(SearchFolder& search, const OneLineCase& c) {
    const SearchOutcome outcome = cmdsearch_Click(search.window);
    const InMemoryWindow& window = search.window;
    std::ostringstream report;
    if (!outcome.completed()) {
        report << "the search failed: Error " << outcome.failure->number << ": "
               << outcome.failure->description << "\n";
        return report.str();
    }
    if (window.messages() != std::vector<ShownMessage>{kSearchCompleted}) {
        report << "not the one message \"" << kSearchCompleted.text << "\"\n";
    }
    Compare(report, "kills", window.caption(TotalLabel::lblKills), c.captions[0]);
    Compare(report, "deaths", window.caption(TotalLabel::lblDeaths), c.captions[1]);
    Compare(report, "suicides", window.caption(TotalLabel::lblSuicides), c.captions[2]);
    Compare(report, "summary row", window.sSummaryRow(), c.summaryRow);
    Compare(report, "page", window.text(TextField::txthtmlinfo),
            ExpectedInitialPage(ExpectedBlock(c.weaponRow, c.totalsRow, c.flagCaptures)));
    Compare(report, "settings file", search.folder.read("FileInfo.zrk"),
            std::string(kSavedSettings));
    return report.str();
}

class OneLineLogTest : public ::testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineLogTest, TheSearchCompletesInTwiceTheLogsSize) {
#ifdef ZRK_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves far more address space than it uses";
#else
    const OneLineCase& c = GetParam();
    SearchFolder search("");
    const std::string log = search.folder.file("log.txt");
    ASSERT_NO_FATAL_FAILURE(WriteOneLineLog(log, c.head, c.block));
    const std::uintmax_t logSize = std::filesystem::file_size(log);

    const ChildRun run = RunWithAddressSpaceGrowth(2 * logSize + kSearchAllowance,
                                                   [&] { return SearchAndCompare(search, c); });

    ASSERT_TRUE(WIFEXITED(run.status)) << "the search ended on signal " << WTERMSIG(run.status);
    EXPECT_EQ(run.report, "");
    EXPECT_EQ(std::filesystem::file_size(log), logSize);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(search.folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"FileInfo.zrk", "log.txt", "row.html"}));
#endif
}

const OneLineCase kOneLineCases[] = {
    // The one item holds no "/": its empty type gives the one Unknown Type row. Its FlagCap
    // counts once however often it stands there, and GenRe is no GenRep.
    {"a line of text is one item whose keyword counts once",
     "",
     "the flagCAP of Kestrel: GenRe x ",
     {"0", "0", "0"},
     ExpectedSummaryRow(" 0", " 0", " 0"),
     "1",
     ExpectedRow("Unknown Type", " 0", " 0", " 0"),
     ExpectedTotalsRow(" 0", " 0", " 0")},
    {"a record of ever more fields is one kill",
     "",
     "7/3/7/2/",
     {"1", "0", "0"},
     ExpectedSummaryRow(" 1", " 0", " 0"),
     "0",
     ExpectedRow("Plasma", " 1", " 0", " 0"),
     ExpectedTotalsRow(" 1", " 0", " 0")},
    {"a record whose type is the whole line is a kill of an unknown type",
     "7/3/7/",
     "the weapon of Kestrel's legend: ",
     {"0", "0", "0"},
     ExpectedSummaryRow(" 0", " 0", " 0"),
     "0",
     ExpectedRow("Unknown Type", " 1", " 0", " 0"),
     ExpectedTotalsRow(" 0", " 0", " 0")},
    // The clean-up copies only the fields it keeps, never the whole line beside them.
    {"a record with control characters in its type",
     "7/3/7/",
     "the weapon\x0C of Kestrel's legend ",
     {"0", "0", "0"},
     ExpectedSummaryRow(" 0", " 0", " 0"),
     "0",
     ExpectedRow("Unknown Type", " 1", " 0", " 0"),
     ExpectedTotalsRow(" 0", " 0", " 0")},
    // A line in Windows-1252 is decoded into a text of its own size beside the file's bytes.
    {"a line in Windows-1252",
     "",
     "caf\xE9 flagCAP of Kestrel: GenRe ",
     {"0", "0", "0"},
     ExpectedSummaryRow(" 0", " 0", " 0"),
     "1",
     ExpectedRow("Unknown Type", " 0", " 0", " 0"),
     ExpectedTotalsRow(" 0", " 0", " 0")},
};

INSTANTIATE_TEST_SUITE_P(Logs, OneLineLogTest, ::testing::ValuesIn(kOneLineCases),
                         RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
