// File-system queries on names relative to the process's working folder.
#pragma once

#include <string>

namespace zrk {

/// Whether a regular file of this name exists (a relative name is taken from the working folder).
bool FileExists(const std::string& name);

/// The full path of `name`, taken from the working folder when it is relative.
std::string GetAbsolutePathName(const std::string& name);

}  // namespace zrk
