// Reading and writing whole files as text, with the program's error numbers.
#pragma once

#include <string>
#include <string_view>

namespace zrk {

/// Reads the whole file at `path` as raw bytes. `what` names it in error descriptions. Raises
/// the same errors as OpenItemReader.
std::string ReadFileBytes(const std::string& path, std::string_view what);

/// Replaces the file at `path` with `bytes` atomically: they go to a temporary file in the
/// same folder, which is then renamed over `path`. On failure the temporary file is removed,
/// an earlier file at `path` is left as it was, and an Error names the file and the reason.
void WriteFileAtomically(const std::string& path, std::string_view bytes, std::string_view what);

}  // namespace zrk
