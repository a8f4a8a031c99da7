// Modules loaded while the program runs, so that a part of it that few runs need (and the
// libraries beneath it) costs nothing at start-up.
#pragma once

#include <string>
#include <vector>

namespace zrk {

/// The folder of the running program's executable, as an absolute path; empty when the system
/// cannot tell.
std::string ExecutableFolder();

/// The address of `symbol` in the first of `candidatePaths` that loads and holds it; null when
/// none does. A module that loads stays loaded for the rest of the program.
void* FindInModule(const std::vector<std::string>& candidatePaths, const char* symbol);

}  // namespace zrk
