// zrk-stats: the Search command without a window, for scripts that rebuild a page.
#include "cli/StatsTool.h"

#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/StatsToolArguments.h"
#include "commands/InMemoryWindow.h"
#include "commands/SearchCommand.h"
#include "commands/Settings.h"
#include "files/FileText.h"
#include "text/Error.h"
#include "text/TextDecoding.h"
#include "text/Version.h"

namespace zrk {

namespace {

constexpr std::string_view kSynopsis =
    "Usage: zrk-stats [--log PATH] [--template PATH] [--alias TEXT] [--page FILE|-]\n"
    "                 [--out FILE] [--summary-out FILE] [--no-save] [--help] [--version]\n";

constexpr std::string_view kOptionHelp =
    "\n"
    "Runs the search of \"Search File\" in the current folder without a window. The page text\n"
    "with its statistics block goes to standard output, the totals to standard error.\n"
    "The four fields start from FileInfo.zrk when it exists; these options replace them:\n"
    "  --log PATH          the kill log\n"
    "  --template PATH     the HTML row template\n"
    "  --alias TEXT        the game alias\n"
    "  --page FILE         the page text, read whole from FILE (\"-\" reads standard input)\n"
    "Output:\n"
    "  --out FILE          write the page to FILE instead of standard output\n"
    "  --summary-out FILE  write the summary row to FILE\n"
    "  --no-save           leave FileInfo.zrk as it is\n"
    "  --help              show this help\n"
    "  --version           show the version\n"
    "Each option with a value also takes the form --option=VALUE.\n"
    "Exit status: 0 when the search completed, 1 when it or a file failed, 2 for a bad\n"
    "command line.\n";

/// The block size in which the page is read from standard input.
constexpr std::size_t kReadChunkSize = 64 * 1024;

/// All the bytes left in `in`. A stream that fails other than by reaching its end is an error,
/// so that a broken pipe never passes for a short page.
std::string ReadAllBytes(std::istream& in) {
    std::string bytes;
    char chunk[kReadChunkSize];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw Error(kPathFileAccessError,
                    "Path/File access error: cannot read the page text from standard input.");
    }
    return bytes;
}

/// The page text named by --page, decoded as every file the program reads.
std::string ReadPageText(const std::string& pageFile, std::istream& in) {
    const std::string bytes = pageFile == kStandardInputName
                                  ? ReadAllBytes(in)
                                  : ReadFileBytes(pageFile, "the page file");
    return DecodeFileText(bytes);
}

/// Replaces the fields that the command line names. The page is read before anything else
/// happens, so a page that cannot be read stops the run before the search touches any file.
void ApplyFieldOptions(const StatsToolArguments& arguments, std::istream& in,
                       ClientWindow& window) {
    if (arguments.pageFile) {
        window.setText(TextField::txthtmlinfo, ReadPageText(*arguments.pageFile, in));
    }
    if (arguments.logPath) {
        window.setText(TextField::txtfile, *arguments.logPath);
    }
    if (arguments.templatePath) {
        window.setText(TextField::txthtml1, *arguments.templatePath);
    }
    if (arguments.alias) {
        window.setText(TextField::txtalias, *arguments.alias);
    }
}

/// Writes what a completed search left: the page and the summary row to their files, or the
/// page to `out`, then the totals under their captions to `err`.
void WriteResults(const StatsToolArguments& arguments, const InMemoryWindow& window,
                  std::ostream& out, std::ostream& err) {
    const std::string page = window.text(TextField::txthtmlinfo);
    if (arguments.outFile) {
        WriteFileAtomically(*arguments.outFile, page, "the page output file");
    }
    if (arguments.summaryOutFile) {
        WriteFileAtomically(*arguments.summaryOutFile, window.sSummaryRow(),
                            "the summary row file");
    }
    if (!arguments.outFile) {
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        out.flush();
        if (!out) {
            throw Error(kPathFileAccessError,
                        "Path/File access error: cannot write the page to standard output.");
        }
    }
    err << "Kills: " << window.caption(TotalLabel::lblKills) << '\n'
        << "Deaths: " << window.caption(TotalLabel::lblDeaths) << '\n'
        << "Suicides: " << window.caption(TotalLabel::lblSuicides) << '\n';
}

/// Runs the search as the command line asks and writes its results.
int RunSearch(const StatsToolArguments& arguments, std::istream& in, std::ostream& out,
              std::ostream& err) {
    // The window opens as the real one does: initial contents, then the settings file.
    InMemoryWindow window;
    LoadSettings(window);
    ApplyFieldOptions(arguments, in, window);

    const SearchOutcome outcome =
        cmdsearch_Click(window, SearchOptions{.saveSettings = arguments.saveSettings});
    if (!outcome.completed()) {
        err << "Error: " << outcome.failure->number << ": " << outcome.failure->description << '\n';
        return kStatsToolFailure;
    }
    WriteResults(arguments, window, out, err);
    return kStatsToolSuccess;
}

}  // namespace

int RunStatsTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    StatsToolArguments arguments;
    try {
        arguments = ParseStatsToolArguments(args);
    } catch (const UsageError& usage) {
        err << "zrk-stats: " << usage.what() << '\n' << kSynopsis;
        return kStatsToolUsageError;
    }
    if (arguments.help) {
        out << kSynopsis << kOptionHelp;
        return kStatsToolSuccess;
    }
    if (arguments.version) {
        out << "zrk-stats " << kVersion << '\n';
        return kStatsToolSuccess;
    }
    try {
        return RunSearch(arguments, in, out, err);
    } catch (const Error& error) {
        err << "Error: " << error.number() << ": " << error.description() << '\n';
    } catch (const std::bad_alloc&) {
        // A page from standard input is read whole; one too large for memory is reported
        // like the search's own shortage rather than ending the process.
        err << "Error: " << kOutOfMemory << ": Out of memory: zrk-stats ran out of memory.\n";
    }
    return kStatsToolFailure;
}

}  // namespace zrk
