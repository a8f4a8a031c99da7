// Where the password of zrk-stats --send comes from: a file or the environment, never the
// command line, where every user of the machine could read it in the process list.
#include "cli/SubmissionPassword.h"

#include <cstdlib>

#include "files/FileText.h"
#include "text/TextDecoding.h"

namespace zrk {

bool HasPasswordSource(const StatsToolArguments& arguments) {
    return arguments.passwordFile || std::getenv(kPasswordVariable) != nullptr;
}

std::string SubmissionPassword(const StatsToolArguments& arguments) {
    if (arguments.passwordFile) {
        const std::string text =
            DecodeFileText(ReadFileBytes(*arguments.passwordFile, "the password file"));
        return text.substr(0, text.find_first_of("\r\n"));
    }
    const char* password = std::getenv(kPasswordVariable);
    return password != nullptr ? password : "";
}

}  // namespace zrk
