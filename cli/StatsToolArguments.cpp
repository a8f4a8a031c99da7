// The command line of zrk-stats, read into what one run is asked to do.
#include "cli/StatsToolArguments.h"

#include <algorithm>
#include <iterator>

namespace zrk {

namespace {

/// An option that sets a text: "--name VALUE" or "--name=VALUE".
struct TextOption {
    std::string_view name;
    std::optional<std::string> StatsToolArguments::*target;
};

/// An option without a value, which sets a switch to `value`.
struct SwitchOption {
    std::string_view name;
    bool StatsToolArguments::*target;
    bool value;
};

constexpr TextOption kTextOptions[] = {
    {"--log", &StatsToolArguments::logPath}, {"--template", &StatsToolArguments::templatePath},
    {"--alias", &StatsToolArguments::alias}, {"--page", &StatsToolArguments::pageFile},
    {"--out", &StatsToolArguments::outFile}, {"--summary-out", &StatsToolArguments::summaryOutFile},
};

constexpr SwitchOption kSwitchOptions[] = {
    {"--no-save", &StatsToolArguments::saveSettings, false},
    {"--help", &StatsToolArguments::help, true},
    {"--version", &StatsToolArguments::version, true},
};

/// The entry of `options` called `name`, or nullptr.
template <typename Option, std::size_t N>
const Option* FindOption(const Option (&options)[N], std::string_view name) {
    const auto found = std::find_if(std::begin(options), std::end(options),
                                    [name](const Option& option) { return option.name == name; });
    return found == std::end(options) ? nullptr : found;
}

}  // namespace

StatsToolArguments ParseStatsToolArguments(const std::vector<std::string>& args) {
    StatsToolArguments result;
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
        if (const TextOption* text = FindOption(kTextOptions, name)) {
            if (equals != std::string::npos) {
                result.*(text->target) = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is the value whatever it looks like, so an alias or a
                // path may begin with "-".
                result.*(text->target) = args[++i];
            } else {
                throw UsageError("option " + name + " needs a value");
            }
        } else if (const SwitchOption* flag = FindOption(kSwitchOptions, name)) {
            if (equals != std::string::npos) {
                throw UsageError("option " + name + " takes no value");
            }
            result.*(flag->target) = flag->value;
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    return result;
}

}  // namespace zrk
