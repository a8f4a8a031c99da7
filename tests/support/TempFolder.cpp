// Test support: temporary folders and files, and a scoped change of the working folder.
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zrk::testing {

// Gives tests real files to work on: a folder of their own under the system's temporary folder, a
// listing of a folder tree as a map, and a change of the working folder that undoes itself. The
// TempFolder constructor settles m_path, the file helpers resolve names against it, and the
// destructor removes the tree. ScopedWorkingFolder works on its own and changes state that the
// whole process shares.
TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("zrk-test-" + std::to_string(random()));
        // Gives false when the name is already taken, so the loop draws another one instead of
        // sharing a folder; other failures throw at once.
        if (std::filesystem::create_directory(candidate)) {
            // Resolves symbolic links, so that path() can be compared with paths that were
            // resolved elsewhere.
            m_path = std::filesystem::canonical(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests may leave read-only folders behind; make them writable so they can go.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The iterator visits what lies below m_path but not m_path itself.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::file(std::string_view name) const {
    return (m_path / name).string();
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const auto path = m_path / name;
    // Binary mode keeps line ends as given, and trunc drops what an earlier write left.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path.string();
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + (m_path / name).string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScopedWorkingFolder::ScopedWorkingFolder(const std::filesystem::path& folder)
    : m_previous(std::filesystem::current_path()) {
    // If this throws, the destructor does not run, and the working folder has not changed.
    std::filesystem::current_path(folder);
}

ScopedWorkingFolder::~ScopedWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}

std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Relative names let the listings of two different folders be compared.
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            files[name] = "<folder>";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name].assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

}  // namespace zrk::testing
