// The command line of zrk-stats, read into what one run is asked to do.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/ConnectCommand.h"

namespace zrk {

/// What one command line of zrk-stats asks for. An option left out keeps the field as the
/// settings file or the window's initial contents give it.
struct StatsToolArguments {
    std::optional<std::string> logPath;         ///< --log: the kill log path (txtfile)
    std::optional<std::string> templatePath;    ///< --template: the row template path (txthtml1)
    std::optional<std::string> alias;           ///< --alias: the game alias (txtalias)
    std::optional<std::string> pageFile;        ///< --page: the file holding the page text, "-"
                                                ///< for standard input (txthtmlinfo)
    std::optional<std::string> outFile;         ///< --out: the page goes here, not to stdout
    std::optional<std::string> summaryOutFile;  ///< --summary-out: where the summary row goes
    bool saveSettings = true;                   ///< cleared by --no-save
    bool help = false;                          ///< --help
    bool version = false;                       ///< --version
    std::optional<std::string> sendHost;        ///< --send: the server the page is submitted to
                                                ///< after the search (txtip)
    int port = kServerPort;                     ///< --port: the server's port
    std::optional<std::string> passwordFile;    ///< --password-file: its first line is the
                                                ///< password (txtpwd)
    double connectTimeout = 10;                 ///< --connect-timeout: seconds to connect
    double wait = 2;                            ///< --wait: seconds to wait for replies
};

/// A command line that names an unknown option, lacks a value or holds a stray argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The page file name that stands for standard input.
inline constexpr std::string_view kStandardInputName = "-";

/// The environment variable that holds the password of --send.
inline constexpr const char* kPasswordVariable = "ZRK_PASSWORD";

/// Reads the arguments that follow the program name; each option with a value takes it either
/// as the next argument or after "=", and a repeated option keeps its last value. Raises
/// UsageError for a command line it cannot take.
StatsToolArguments ParseStatsToolArguments(const std::vector<std::string>& args);

/// The synopsis of the command line, shown after a usage error and at the top of the help.
std::string StatsToolUsage();

/// The help of --help: the synopsis, what the tool does, every option and the exit statuses.
std::string StatsToolHelp();

}  // namespace zrk
