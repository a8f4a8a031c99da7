// Modules loaded while the program runs, through the system's dynamic loader.
#include "files/LoadedModule.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <array>

namespace zrk {

std::string ExecutableFolder() {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return {};
    }
    const std::string executable(path.data(), static_cast<std::size_t>(length));
    return executable.substr(0, executable.find_last_of('/'));
}

void* FindInModule(const std::vector<std::string>& candidatePaths, const char* symbol) {
    for (const std::string& candidate : candidatePaths) {
        // Local binding: the module keeps its own copies of what it shares with the program.
        if (void* const module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* const address = ::dlsym(module, symbol)) {
                return address;
            }
            ::dlclose(module);
        }
    }
    return nullptr;
}

}  // namespace zrk
