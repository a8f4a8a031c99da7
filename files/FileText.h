// Reading and writing whole files as text, with the program's error numbers.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "files/MappedFile.h"

namespace zrk {

/// The bytes of a whole file: mapped into memory where the system allows it, else read into
/// a string. Moving it keeps a mapping's bytes where they are.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string bytes) : m_read(std::move(bytes)) {}
    explicit FileBytes(MappedFile mapping) : m_mapping(std::move(mapping)), m_mapped(true) {}

    /// The file's bytes.
    std::string_view bytes() const { return m_mapped ? m_mapping.bytes() : m_read; }
    /// Whether the file was mapped and part of it vanished since, so that some of its bytes
    /// read as zero.
    bool shrank() const { return m_mapping.shrank(); }

private:
    MappedFile m_mapping;
    std::string m_read;
    bool m_mapped = false;
};

/// Opens the file at `path` and gives its bytes, mapped where the system allows it; the file
/// is closed before this returns. Raises the same errors as ReadFileBytes.
FileBytes OpenFileBytes(const std::string& path, std::string_view what);

/// Reads the whole file at `path` as raw bytes. `what` names it in error descriptions. Raises
/// the same errors as OpenItemReader.
std::string ReadFileBytes(const std::string& path, std::string_view what);

/// Replaces the file at `path` with `bytes` atomically: they go to a temporary file in the
/// same folder, which is then renamed over `path`. On failure the temporary file is removed,
/// an earlier file at `path` is left as it was, and an Error names the file and the reason.
void WriteFileAtomically(const std::string& path, std::string_view bytes, std::string_view what);

}  // namespace zrk
