// Whole files: reading them with the program's error numbers, and replacing them atomically.
#include "files/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "files/FileSystemObject.h"
#include "files/MappedFile.h"
#include "text/Error.h"

namespace zrk {
namespace {

std::string Quoted(std::string_view path) {
    return QuotedPathForDescription(path);
}

std::string ReasonText(int errorCode) {
    return std::generic_category().message(errorCode);
}

/// Owns one open file descriptor and closes it when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~FileDescriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }
    /// Closes the descriptor now and gives the errno of a failed close, or 0.
    int close() {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

void CheckFileName(const std::string& path, std::string_view what) {
    if (path.empty()) {
        throw Error(kBadFileName, "Bad file name: " + std::string(what) + " path is empty.");
    }
    // The system call would end the name at the NUL byte and act on another file.
    if (path.find('\0') != std::string::npos) {
        throw Error(kBadFileName,
                    "Bad file name: " + std::string(what) + " path holds a NUL byte.");
    }
}

Error FolderNotFile(const std::string& path, std::string_view what) {
    return Error(kPathFileAccessError, "Path/File access error: " + std::string(what) + " " +
                                           Quoted(path) + " is a folder, not a file.");
}

Error NotRegularFile(const std::string& path, std::string_view what) {
    return Error(kPathFileAccessError, "Path/File access error: " + std::string(what) + " " +
                                           Quoted(path) + " is not a regular file.");
}

Error PathNotFound(const std::string& path, std::string_view what) {
    return Error(kPathNotFound, "Path not found: a folder of " + std::string(what) + " path " +
                                    Quoted(path) + " does not exist.");
}

Error AccessError(const std::string& path, std::string_view what, std::string_view verb,
                  int errorCode) {
    return Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(verb) + " " +
                                           std::string(what) + " " + Quoted(path) + ": " +
                                           ReasonText(errorCode) + ".");
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder holding `path` and the name of the entry in it, as the system resolves them.
struct FolderAndName {
    std::string folder;
    std::string name;
};

FolderAndName SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

Error ReadOpenError(const std::string& path, std::string_view what, int errorCode) {
    switch (errorCode) {
        case ENOENT:
            if (IsFolder(SplitPath(path).folder)) {
                return Error(kFileNotFound, "File not found: " + std::string(what) + " " +
                                                Quoted(path) + " does not exist.");
            }
            return PathNotFound(path, what);
        case ENOTDIR:
            return PathNotFound(path, what);
        case EACCES:
        case EPERM:
            return Error(kPermissionDenied, "Permission denied: cannot read " + std::string(what) +
                                                " " + Quoted(path) + ".");
        default:
            return AccessError(path, what, "read", errorCode);
    }
}

// Reads up to `size` bytes into `buffer`, retrying after interruptions; gives the count read,
// which is less than `size` only at the end of the file.
std::size_t ReadUpTo(int descriptor, char* buffer, std::size_t size, const std::string& path,
                     std::string_view what) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = ::read(descriptor, buffer + filled, size - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw AccessError(path, what, "read", errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

Error WriteError(const FolderAndName& target, const std::string& path, std::string_view what,
                 int errorCode) {
    switch (errorCode) {
        case ENOENT:
        case ENOTDIR:
            return PathNotFound(path, what);
        case EACCES:
        case EPERM:
            return Error(kPermissionDenied, "Permission denied: cannot write " + target.name +
                                                " in " + GetAbsolutePathName(target.folder) + ".");
        case EISDIR:
            return FolderNotFile(path, what);
        default:
            return AccessError(path, what, "write", errorCode);
    }
}

// Gives the file a link at `path` points to, so that replacing it keeps the link; any other
// path as it stands.
std::string FollowLink(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// A temporary file just created beside the target.
struct CreatedFile {
    int descriptor;
    std::string path;
};

// Creates a file of a new name ".<name>.XXXXXX" in the target's folder, so that the rename
// stays within one file system and a leftover is recognisable.
CreatedFile CreateTemporaryFile(const FolderAndName& target, const std::string& path,
                                std::string_view what) {
    // The mode of any new file, so that the system applies the umask and the folder's default
    // permissions just as it would for the target itself.
    constexpr mode_t kNewFileMode = 0666;
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    const std::string prefix =
        (target.folder == "/" ? "/" : target.folder + "/") + "." + target.name + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix;
        for (int letter = 0; letter < 6; ++letter) {
            candidate.push_back(kLetters[pick(random)]);
        }
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (descriptor >= 0) {
            return {descriptor, std::move(candidate)};
        }
        if (errno != EEXIST && errno != EINTR) {
            throw WriteError(target, path, what, errno);
        }
    }
    throw AccessError(path, what, "write", EEXIST);
}

/// Owns a temporary file and removes it when it goes, unless it was renamed to the target.
class TemporaryFile {
public:
    explicit TemporaryFile(CreatedFile created)
        : m_file(created.descriptor), m_path(std::move(created.path)) {}
    ~TemporaryFile() {
        if (!m_renamed) {
            ::unlink(m_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return m_file.get(); }
    const std::string& path() const { return m_path; }
    /// Closes the file and gives the errno of a failed close, or 0.
    int close() { return m_file.close(); }
    /// Records that the file now stands at the target, so it must not be removed.
    void markRenamed() { m_renamed = true; }

private:
    FileDescriptor m_file;
    std::string m_path;
    bool m_renamed = false;
};

void WriteAll(int descriptor, std::string_view bytes, const std::string& path,
              std::string_view what) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw AccessError(path, what, "write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void SyncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// A file opened for reading, with the size it had then.
struct OpenFile {
    FileDescriptor descriptor;
    std::size_t size;
};

// Opens the regular file at `path` for reading, raising the program's error for every other
// outcome.
OpenFile OpenForReading(const std::string& path, std::string_view what) {
    CheckFileName(path, what);
    int descriptor = -1;
    do {
        // Not blocking, so that a named pipe at the path is refused below instead of waiting
        // for a writer.
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        throw ReadOpenError(path, what, errno);
    }
    OpenFile file{FileDescriptor(descriptor), 0};

    struct stat status {};
    if (::fstat(file.descriptor.get(), &status) != 0) {
        throw AccessError(path, what, "read", errno);
    }
    if (S_ISDIR(status.st_mode)) {
        throw FolderNotFile(path, what);
    }
    // Devices and pipes may never end; only regular files are read.
    if (!S_ISREG(status.st_mode)) {
        throw NotRegularFile(path, what);
    }
    file.size = static_cast<std::size_t>(status.st_size);
    return file;
}

// Reads the open file from its start to its end, which may lie before or after the size it
// had when it was opened.
std::string ReadToEnd(const OpenFile& file, const std::string& path, std::string_view what) {
    std::string bytes(file.size, '\0');
    const std::size_t filled =
        ReadUpTo(file.descriptor.get(), bytes.data(), bytes.size(), path, what);
    if (filled < bytes.size()) {
        bytes.resize(filled);
        return bytes;
    }
    // The file may have grown since it was measured: read on to its end.
    std::array<char, 16384> chunk{};
    for (;;) {
        const std::size_t count =
            ReadUpTo(file.descriptor.get(), chunk.data(), chunk.size(), path, what);
        bytes.append(chunk.data(), count);
        if (count < chunk.size()) {
            return bytes;
        }
    }
}

}  // namespace

std::string ReadFileBytes(const std::string& path, std::string_view what) {
    OpenFile file = OpenForReading(path, what);
    return ReadToEnd(file, path, what);
}

FileBytes OpenFileBytes(const std::string& path, std::string_view what) {
    OpenFile file = OpenForReading(path, what);
    if (std::optional<MappedFile> mapping = MappedFile::map(file.descriptor.get(), file.size)) {
        return FileBytes(std::move(*mapping));
    }
    return FileBytes(ReadToEnd(file, path, what));
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, std::string_view what) {
    CheckFileName(path, what);
    const std::string targetPath = FollowLink(path);
    const FolderAndName target = SplitPath(targetPath);

    struct stat existing {};
    const bool targetExists = ::stat(targetPath.c_str(), &existing) == 0;
    if (!targetExists && errno != ENOENT) {
        throw WriteError(target, path, what, errno);
    }
    if (targetExists && S_ISDIR(existing.st_mode)) {
        throw FolderNotFile(path, what);
    }
    if (target.name.empty()) {
        throw FolderNotFile(path, what);
    }
    // A rename would replace a device or pipe with a plain file.
    if (targetExists && !S_ISREG(existing.st_mode)) {
        throw NotRegularFile(path, what);
    }
    // Writing the file in place would be refused for a read-only file; replacing it by a
    // rename must not get round that.
    if (targetExists && ::faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0) {
        throw WriteError(target, path, what, errno);
    }

    TemporaryFile temporary(CreateTemporaryFile(target, path, what));
    WriteAll(temporary.descriptor(), bytes, path, what);
    if (targetExists && ::fchmod(temporary.descriptor(), existing.st_mode & 07777) != 0) {
        throw AccessError(path, what, "write", errno);
    }
    if (::fsync(temporary.descriptor()) != 0) {
        throw AccessError(path, what, "write", errno);
    }
    if (const int closeError = temporary.close(); closeError != 0) {
        throw AccessError(path, what, "write", closeError);
    }
    if (::rename(temporary.path().c_str(), targetPath.c_str()) != 0) {
        throw WriteError(target, path, what, errno);
    }
    temporary.markRenamed();
    SyncFolder(target.folder);
}

}  // namespace zrk
