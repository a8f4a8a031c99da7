// A file's bytes mapped read-only into memory, safe to read while the file shrinks.
//
// A mapping shows the pages of the system's file cache without copying them, which makes
// reading a long file as quick as a pass over its bytes. Where the file is cut shorter while
// it is mapped, the system would stop the program (SIGBUS) at the first byte read past the
// new end; a handler of that signal, installed with the first mapping, puts zero bytes in place
// of the lost part instead and marks the mapping, so that its reader can report the change.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zrk {

/// The bytes of one file, mapped read-only; an empty MappedFile maps nothing.
class MappedFile {
public:
    MappedFile() = default;
    /// Maps the first `size` bytes of the open file `descriptor`, which may be closed once this
    /// returns; nothing when the file cannot be mapped (a size of 0, a file system without
    /// mappings, no room) or cannot be guarded (many files mapped at once).
    static std::optional<MappedFile> map(int descriptor, std::size_t size);

    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// The mapped bytes; they stay at the same address for the life of the mapping.
    std::string_view bytes() const { return {m_begin, m_size}; }
    /// Whether part of the file vanished while it was mapped, so that some bytes read as zero.
    bool shrank() const { return m_shrank != nullptr && m_shrank->load(std::memory_order_acquire); }

private:
    MappedFile(char* begin, std::size_t size, std::size_t guard);
    void release();

    char* m_begin = nullptr;
    std::size_t m_size = 0;
    std::size_t m_guard = 0;  ///< the mapping's entry in the table the signal handler reads
    const std::atomic<bool>* m_shrank = nullptr;  ///< the entry's mark, set by the handler
};

}  // namespace zrk
