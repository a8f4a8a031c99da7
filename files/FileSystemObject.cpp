// File-system queries on names relative to the process's working folder.
#include "files/FileSystemObject.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace zrk {

bool FileExists(const std::string& name) {
    // A NUL byte would cut the name short at the system call and ask about another file.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return false;
    }
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string GetAbsolutePathName(const std::string& name) {
    std::error_code error;
    const auto full = name.empty() ? std::filesystem::current_path(error)
                                   : std::filesystem::absolute(name, error);
    if (error) {
        // Without a working folder to resolve against, the name is the best there is; opening
        // it then reports the real problem.
        return name;
    }
    std::string text = full.lexically_normal().string();
    // A folder is named without a closing separator, except the root itself.
    if (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

}  // namespace zrk
