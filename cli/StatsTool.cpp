// zrk-stats: the Search command without a window, for scripts that rebuild a page.
#include "cli/StatsTool.h"

#include <chrono>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/StatsToolArguments.h"
#include "cli/SubmissionModule.h"
#include "cli/SubmissionPassword.h"
#include "commands/InMemoryWindow.h"
#include "commands/SearchCommand.h"
#include "commands/Settings.h"
#include "files/FileText.h"
#include "text/Error.h"
#include "text/TextDecoding.h"
#include "text/Version.h"

namespace zrk {

namespace {

/// The usage error of --send without a password.
constexpr const char* kNoPasswordText =
    "--send needs a password: put it in the first line of a file named by --password-file "
    "FILE, or in the environment variable ZRK_PASSWORD; the command line takes none";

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

/// Runs the search on `window` as the command line asks and writes its results.
int SearchAndWrite(const StatsToolArguments& arguments, InMemoryWindow& window, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    // The window opens as the real one does: initial contents, then the settings file.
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

/// `seconds` as whole milliseconds.
std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(seconds));
}

/// Runs the search as the command line asks, writes its results and, with --send, submits
/// the page on a window whose TCP client reaches the server.
int RunSearch(const StatsToolArguments& arguments, std::istream& in, std::ostream& out,
              std::ostream& err) {
    // Read first, so that a password file that cannot be read stops the run before the search.
    const std::string password = arguments.sendHost ? SubmissionPassword(arguments) : "";
    InMemoryWindow window;
    if (const int status = SearchAndWrite(arguments, window, in, out, err);
        status != kStatsToolSuccess || !arguments.sendHost) {
        return status;
    }
    return SubmitThroughModule(SubmissionRequest{
        .searched = window,
        .host = *arguments.sendHost,
        .password = password,
        .options = SubmissionOptions{.port = arguments.port,
                                     .connectTimeout = Milliseconds(arguments.connectTimeout),
                                     .wait = Milliseconds(arguments.wait)},
        .err = err});
}

/// Reports a command line that cannot be taken, with the synopsis.
int ReportUsageError(std::ostream& err, const std::string& problem) {
    err << "zrk-stats: " << problem << '\n' << StatsToolUsage();
    return kStatsToolUsageError;
}

}  // namespace

int RunStatsTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    StatsToolArguments arguments;
    try {
        arguments = ParseStatsToolArguments(args);
    } catch (const UsageError& usage) {
        return ReportUsageError(err, usage.what());
    }
    if (arguments.help) {
        out << StatsToolHelp();
        return kStatsToolSuccess;
    }
    if (arguments.version) {
        out << "zrk-stats " << kVersion << '\n';
        return kStatsToolSuccess;
    }
    if (arguments.sendHost && !HasPasswordSource(arguments)) {
        return ReportUsageError(err, kNoPasswordText);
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
