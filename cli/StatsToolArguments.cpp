// The command line of zrk-stats, read into what one run is asked to do.
#include "cli/StatsToolArguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <system_error>

namespace zrk {

namespace {

constexpr const char* kDescription =
    "Runs the search of \"Search File\" in the current folder without a window. The page text\n"
    "with its statistics block goes to standard output, the totals to standard error.\n"
    "With --send the page is then submitted to a statistics server with the password, the\n"
    "alias and the summary row, as Connect and Send Data do in the window; each reply of the\n"
    "server shows \"Information Recieved\" on standard error.";

constexpr const char* kFooter =
    "Each option with a value also takes the form --option=VALUE; the argument after an option\n"
    "is its value even when it begins with \"-\".\n"
    "The password of --send is the first line of --password-file FILE, or else the environment\n"
    "variable ZRK_PASSWORD; it is never taken from the command line, where other users of the\n"
    "machine could see it.\n"
    "Exit status: 0 when the search (and the submission) completed, 1 when the search or a\n"
    "file failed, 2 for a bad command line, 3 when the submission failed.";

/// The seconds that --connect-timeout and --wait accept: up to a day.
constexpr double kMostSeconds = 24 * 60 * 60;

/// Whether `value` is, whole, a decimal number from `lowest` to `highest`; only digits when
/// `whole`.
bool IsNumberFromTo(const std::string& value, double lowest, double highest, bool whole) {
    const char* end = value.data() + value.size();
    double number = 0;
    std::from_chars_result read{};
    if (whole) {
        long long integer = 0;
        read = std::from_chars(value.data(), end, integer);
        number = static_cast<double>(integer);
    } else {
        read = std::from_chars(value.data(), end, number, std::chars_format::fixed);
    }
    return read.ec == std::errc() && read.ptr == end && std::isfinite(number) && number >= lowest &&
           number <= highest;
}

/// Takes a decimal number from `lowest` to `highest`, a whole one when `whole`, with nothing
/// before or after it; otherwise the error says what `what` must be.
CLI::Validator NumberFromTo(double lowest, double highest, bool whole, std::string what) {
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            if (IsNumberFromTo(value, lowest, highest, whole)) {
                return {};
            }
            return what + " from " + CLI::detail::to_string(lowest) + " to " +
                   CLI::detail::to_string(highest) + ", not \"" + value + "\"";
        },
        "");
}

/// The help in the layout of a classic tool: the synopsis lists every option with its value
/// (rather than CLI11's bare "[OPTIONS]"), so that an error shows what the tool takes; then
/// the description, each group of options without blank lines between, and the notes.
class StatsToolFormatter : public CLI::Formatter {
public:
    StatsToolFormatter() { column_width(29); }

    std::string make_usage(const CLI::App* app, std::string name) const override {
        constexpr std::size_t kWidth = 90;
        const std::string start = "Usage: " + name;
        std::string usage = start;
        std::size_t lineStart = 0;
        for (const CLI::Option* option : app->get_options()) {
            const std::string word = "[" + option->get_name() + make_option_opts(option) + "]";
            if (usage.size() - lineStart + 1 + word.size() > kWidth) {
                usage += "\n";
                lineStart = usage.size();
                usage += std::string(start.size(), ' ');
            }
            usage += " " + word;
        }
        return usage + "\n";
    }

    /// Only the name of the value: defaults and ranges are said in the descriptions.
    std::string make_option_opts(const CLI::Option* option) const override {
        return option->get_items_expected_max() > 0 ? " " + option->get_type_name() : "";
    }

    std::string make_group(std::string group, bool,
                           std::vector<const CLI::Option*> options) const override {
        std::string text = group + ":\n";
        for (const CLI::Option* option : options) {
            text += make_option(option, false);
        }
        return text;
    }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode) const override {
        std::string help = make_usage(app, name) + "\n" + app->get_description() + "\n";
        for (const std::string& group : app->get_groups()) {
            help += make_group(group, false, app->get_options([&group](const CLI::Option* option) {
                return option->get_group() == group;
            }));
        }
        return help + make_footer(app);
    }
};

/// The command line of zrk-stats, its options bound to the fields of `arguments`.
std::unique_ptr<CLI::App> CommandLine(StatsToolArguments& arguments) {
    auto app = std::make_unique<CLI::App>(kDescription, "zrk-stats");
    app->formatter(std::make_shared<StatsToolFormatter>());
    app->footer(kFooter);
    // --help is a switch like any other, so that a bad command line is refused even with it.
    app->set_help_flag();

    const auto text = [&](const char* name, std::optional<std::string>& target, const char* type,
                          const char* description) {
        return app->add_option(name, target, description)->type_name(type)->take_last();
    };

    const char* fields = "Fields (they start from FileInfo.zrk when it exists)";
    text("--log", arguments.logPath, "PATH", "the kill log")->group(fields);
    text("--template", arguments.templatePath, "PATH", "the HTML row template")->group(fields);
    text("--alias", arguments.alias, "TEXT", "the game alias")->group(fields);
    text("--page", arguments.pageFile, "FILE|-",
         "the page text, read whole from FILE (\"-\" reads standard input)")
        ->group(fields);

    const char* output = "Output";
    text("--out", arguments.outFile, "FILE", "write the page to FILE instead of standard output")
        ->group(output);
    text("--summary-out", arguments.summaryOutFile, "FILE", "write the summary row to FILE")
        ->group(output);
    app->add_flag_callback(
           "--no-save", [&arguments] { arguments.saveSettings = false; },
           "leave FileInfo.zrk as it is")
        ->group(output);

    const char* submission = "Submission (the options after --send need it)";
    CLI::Option* send = text("--send", arguments.sendHost, "HOST",
                             "then submit the page to the statistics server at HOST")
                            ->group(submission);
    app->add_option("--port", arguments.port, "the server's port, 1 to 65535 (default 3412)")
        ->type_name("N")
        ->take_last()
        ->check(NumberFromTo(1, 65535, true, "the port must be a whole number"))
        ->needs(send)
        ->group(submission);
    text("--password-file", arguments.passwordFile, "FILE",
         "the password is the first line of FILE (else $ZRK_PASSWORD)")
        ->needs(send)
        ->group(submission);
    app->add_option("--connect-timeout", arguments.connectTimeout,
                    "give up connecting after SECONDS (default 10)")
        ->type_name("SECONDS")
        ->take_last()
        ->check(NumberFromTo(0, kMostSeconds, false, "the seconds must be a number"))
        ->needs(send)
        ->group(submission);
    app->add_option("--wait", arguments.wait, "then wait up to SECONDS for replies (default 2)")
        ->type_name("SECONDS")
        ->take_last()
        ->check(NumberFromTo(0, kMostSeconds, false, "the seconds must be a number"))
        ->needs(send)
        ->group(submission);

    const char* other = "Other";
    app->add_flag("--help", arguments.help, "show this help")->group(other);
    app->add_flag("--version", arguments.version, "show the version")->group(other);
    return app;
}

/// The arguments in the one form CLI11 takes as this tool means them: each option with a value
/// as its name followed by the value, each switch as its name alone. CLI11 alone would give
/// "--name=" the argument after it instead of the empty value; the checks here also name the
/// first argument that cannot be taken, in the words of the tool.
std::vector<std::string> PairedArguments(const CLI::App& app,
                                         const std::vector<std::string>& args) {
    std::vector<std::string> paired;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            // A lone "-" is a value only after --page; anywhere else it is stray like any word.
            if (arg.size() > 1 && arg.front() == '-') {
                throw UsageError("unknown option " + arg);
            }
            throw UsageError("unexpected argument \"" + arg + "\"");
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option == nullptr) {
            throw UsageError("unknown option " + name);
        }
        if (option->get_items_expected_max() == 0) {
            if (equals != std::string::npos) {
                throw UsageError("option " + name + " takes no value");
            }
            paired.push_back(name);
        } else if (equals != std::string::npos) {
            paired.insert(paired.end(), {name, arg.substr(equals + 1)});
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, so an alias or a path may
            // begin with "-".
            paired.insert(paired.end(), {name, args[++i]});
        } else {
            throw UsageError("option " + name + " needs a value");
        }
    }
    return paired;
}

}  // namespace

StatsToolArguments ParseStatsToolArguments(const std::vector<std::string>& args) {
    StatsToolArguments result;
    const std::unique_ptr<CLI::App> app = CommandLine(result);
    std::vector<std::string> paired = PairedArguments(*app, args);
    // CLI11 takes the arguments last first.
    std::reverse(paired.begin(), paired.end());
    try {
        app->parse(paired);
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return result;
}

std::string StatsToolUsage() {
    StatsToolArguments unused;
    const std::unique_ptr<CLI::App> app = CommandLine(unused);
    return StatsToolFormatter().make_usage(app.get(), app->get_name());
}

std::string StatsToolHelp() {
    StatsToolArguments unused;
    return CommandLine(unused)->help();
}

}  // namespace zrk
