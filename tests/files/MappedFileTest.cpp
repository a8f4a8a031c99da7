// Tests of files mapped into memory: their bytes, files cut short while mapped, and bus errors
// that are none of a mapping's.
#include "files/MappedFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileText.h"
#include "tests/support/TempFolder.h"

namespace zrk {
namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

/// Bytes that differ from page to page and are never zero, so that a zero byte read shows a
/// lost page.
std::string PagesOfText(std::size_t size) {
    std::string bytes(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + (i / kPage + i) % 26);
    }
    return bytes;
}

/// An open descriptor of a file, closed when this goes.
class OpenFile {
public:
    explicit OpenFile(const std::string& path, int flags = O_RDONLY)
        : m_descriptor(::open(path.c_str(), flags | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

/// Reads every byte of `bytes`, one at a time as a scan would, into a copy.
std::string ReadEachByte(std::string_view bytes) {
    std::string copy(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        copy[i] = *static_cast<const volatile char*>(bytes.data() + i);
    }
    return copy;
}

TEST(MappedFileTest, GivesTheFilesBytesAndKeepsThemInPlaceWhenMoved) {
    testing::TempFolder folder;
    const std::string text = PagesOfText(3 * kPage + 5);
    const OpenFile file(folder.write("log.txt", text));
    std::optional<MappedFile> mapping = MappedFile::map(file.get(), text.size());
    ASSERT_TRUE(mapping);
    EXPECT_EQ(mapping->bytes(), text);
    const char* const at = mapping->bytes().data();

    MappedFile moved = std::move(*mapping);
    EXPECT_EQ(moved.bytes().data(), at);
    EXPECT_EQ(moved.bytes(), text);
    EXPECT_TRUE(mapping->bytes().empty());
    EXPECT_FALSE(moved.shrank());
}

TEST(MappedFileTest, AnEmptyFileIsNotMapped) {
    testing::TempFolder folder;
    const OpenFile file(folder.write("empty.txt", ""));
    EXPECT_FALSE(MappedFile::map(file.get(), 0));
}

TEST(MappedFileTest, TheLostPagesOfAFileCutShortReadAsZeroAndTheMappingIsMarked) {
    testing::TempFolder folder;
    const std::string text = PagesOfText(4 * kPage + 100);
    const std::string path = folder.write("log.txt", text);
    const OpenFile file(path);
    const std::optional<MappedFile> mapping = MappedFile::map(file.get(), text.size());
    ASSERT_TRUE(mapping);

    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kPage)), 0);
    const std::string read = ReadEachByte(mapping->bytes());

    EXPECT_EQ(read.substr(0, kPage), text.substr(0, kPage));
    EXPECT_EQ(read.substr(kPage), std::string(text.size() - kPage, '\0'));
    EXPECT_TRUE(mapping->shrank());
}

TEST(MappedFileTest, AMappingOfAFileThatGrowsKeepsItsSize) {
    testing::TempFolder folder;
    const std::string text = PagesOfText(kPage + 10);
    const std::string path = folder.write("log.txt", text);
    const OpenFile file(path);
    const std::optional<MappedFile> mapping = MappedFile::map(file.get(), text.size());
    ASSERT_TRUE(mapping);
    {
        const OpenFile appending(path, O_WRONLY | O_APPEND);
        ASSERT_EQ(::write(appending.get(), "more", 4), 4);
    }
    EXPECT_EQ(ReadEachByte(mapping->bytes()), text);
    EXPECT_FALSE(mapping->shrank());
}

TEST(MappedFileTest, ManyFilesAtOnceAreReadWhereTheyCannotAllBeMapped) {
    testing::TempFolder folder;
    std::vector<FileBytes> files;
    for (int index = 0; index < 40; ++index) {
        const std::string name = "log" + std::to_string(index) + ".txt";
        files.push_back(OpenFileBytes(folder.write(name, name + PagesOfText(kPage)), "the log"));
    }
    for (int index = 0; index < 40; ++index) {
        const std::string name = "log" + std::to_string(index) + ".txt";
        EXPECT_EQ(files[static_cast<std::size_t>(index)].bytes(), name + PagesOfText(kPage));
    }
}

using MappedFileDeathTest = ::testing::Test;

/// Set up by the child before the bus error; never an exit the error itself gives.
constexpr int kSetUpFailed = 3;

/// Whether a child ended of its bus error: killed by the signal, or, under a sanitizer that
/// reports the signal, exited with a failure of its own.
bool EndedOfBusError(int status) {
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGBUS;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kSetUpFailed;
}

TEST_F(MappedFileDeathTest, ABusErrorOfNoMappingStillEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TempFolder folder;
    const std::string text = PagesOfText(2 * kPage);
    const std::string path = folder.write("log.txt", text);

    // A file mapped by other code than MappedFile, then cut short, while MappedFile's
    // handler is in place.
    EXPECT_EXIT(
        {
            const OpenFile file(path);
            const std::optional<MappedFile> guarded = MappedFile::map(file.get(), text.size());
            void* const other = ::mmap(nullptr, text.size(), PROT_READ, MAP_PRIVATE, file.get(), 0);
            if (!guarded || other == MAP_FAILED || ::truncate(path.c_str(), 0) != 0) {
                ::_exit(kSetUpFailed);
            }
            ReadEachByte(std::string_view(static_cast<const char*>(other), text.size()));
            ::_exit(0);
        },
        EndedOfBusError, "");

    // A bus error sent by a process.
    EXPECT_EXIT(
        {
            const OpenFile file(folder.write("other.txt", text));
            if (!MappedFile::map(file.get(), text.size())) {
                ::_exit(kSetUpFailed);
            }
            ::raise(SIGBUS);
            ::_exit(0);
        },
        EndedOfBusError, "");
}

}  // namespace
}  // namespace zrk
