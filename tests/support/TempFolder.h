// Temporary folders for tests that read and write real files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zrk::testing {

/// A fresh, empty folder that is removed with everything in it when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// The full path of `name` inside the folder, as text.
    std::string file(std::string_view name) const;
    /// Writes `bytes` to `name` inside the folder and gives its full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// The bytes of `name` inside the folder.
    std::string read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Every file below `folder` with its bytes, and every folder as "<folder>", so that a test
/// sees any file changed, added or left behind.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder);

/// Makes `folder` the working folder of the process until this goes, then goes back.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder);
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

}  // namespace zrk::testing
