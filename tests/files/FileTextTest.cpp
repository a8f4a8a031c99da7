// Tests of whole-file reading and atomic writing with their error numbers, and the file-system
// queries.
#include "files/FileText.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/FileSystemObject.h"
#include "files/ItemFile.h"
#include "tests/support/RaisedError.h"
#include "tests/support/TempFolder.h"
#include "text/Error.h"

namespace zrk {
namespace {

namespace fs = std::filesystem;

// The names in `folder`, so that a test sees a temporary file left behind.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory_iterator gives entries in no fixed order, so sorting is needed before tests can
    // compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Whether this process can get past the permission bits of `path` (root can, as a rule).
bool BypassesPermissions(const std::string& path, int access) {
    // access() asks the system about this process, so a success after the bits were removed means
    // they do not bind it. The tests then skip, because the error they wait for would not occur.
    return ::access(path.c_str(), access) == 0;
}

TEST(ReadFileBytesTest, GivesTheBytesUnchanged) {
    testing::TempFolder folder;
    // The length is given because the literal holds a NUL byte. Without it the string would end
    // after four bytes, and the test would not cover what follows the NUL.
    const std::string bytes("\xEF\xBB\xBF\xE9\0\r\n", 7);
    const std::string path = folder.write("raw.bin", bytes);
    EXPECT_EQ(ReadFileBytes(path, "the kill log"), bytes);
    // ReadFileBytes and OpenFileBytes are two ways to the same content, so both are checked on the
    // same file.
    EXPECT_EQ(OpenFileBytes(path, "the kill log").bytes(), bytes);
}

TEST(ReadFileBytesTest, ReadsAFileLargerThanOneChunk) {
    testing::TempFolder folder;
    std::string bytes;
    // The 20000 records come to 248890 bytes: 88890 digits and 8 further bytes per record. Each
    // record starts with its own number, so a chunk that is lost, repeated or out of order changes
    // the text.
    for (int record = 0; record < 20000; ++record) {
        bytes += std::to_string(record) + "/3/7/2\r\n";
    }
    const std::string path = folder.write("log.txt", bytes);
    EXPECT_EQ(ReadFileBytes(path, "the kill log"), bytes);
    EXPECT_EQ(OpenFileBytes(path, "the kill log").bytes(), bytes);
}

// An existing file without content is a valid result and must not raise an error.
TEST(ReadFileBytesTest, AnEmptyFileGivesNoBytes) {
    testing::TempFolder folder;
    const std::string path = folder.write("empty.txt", "");
    EXPECT_EQ(ReadFileBytes(path, "the kill log"), "");
    EXPECT_EQ(OpenFileBytes(path, "the kill log").bytes(), "");
}

// One situation in which reading must fail. The path is made by a function because the temporary
// folder is known only when the test runs.
struct ReadErrorCase {
    const char* name;
    // Prepares the situation in `folder` and gives the path to read.
    std::function<std::string(const testing::TempFolder& folder)> arrange;
    // The expected Error::number().
    int number;
    // The description, with "<path>" standing for the path given by `arrange`; empty when only
    // `reason` is checked.
    std::string description;
    // A part of the description to look for, used where the full wording comes from the system.
    std::string reason;
};

// Works on its own copy and replaces the first marker only; a description without the marker comes
// back unchanged. With the path /t/a, "<path>" is missing becomes "/t/a" is missing.
std::string WithPath(std::string description, const std::string& path) {
    const std::string marker = "<path>";
    if (const auto at = description.find(marker); at != std::string::npos) {
        description.replace(at, marker.size(), path);
    }
    return description;
}

const ReadErrorCase kReadErrorCases[] = {
    {"an empty path is a bad file name", [](const testing::TempFolder&) { return std::string(); },
     kBadFileName, "Bad file name: the kill log path is empty.", ""},
    {"a path holding a NUL byte is a bad file name",
     [](const testing::TempFolder& folder) {
         // The file "log" really exists, so a reader that stopped at the NUL byte would open it
         // and succeed instead of raising the error.
         folder.write("log", "a");
         // The length 5 counts the NUL and ".txt"; without it the appended string would be empty.
         return folder.file("log") + std::string("\0.txt", 5);
     },
     kBadFileName, "Bad file name: the kill log path holds a NUL byte.", ""},
    {"a missing file in an existing folder is not found",
     [](const testing::TempFolder& folder) { return folder.file("Location of TeskLogFile.txt"); },
     kFileNotFound, "File not found: the kill log \"<path>\" does not exist.", ""},
    {"a missing folder on the path is path not found",
     [](const testing::TempFolder& folder) { return folder.file("nofolder/log.txt"); },
     kPathNotFound, "Path not found: a folder of the kill log path \"<path>\" does not exist.", ""},
    {"a file standing where a folder should be is path not found",
     [](const testing::TempFolder& folder) { return folder.write("log.txt", "a") + "/inner"; },
     kPathNotFound, "Path not found: a folder of the kill log path \"<path>\" does not exist.", ""},
    {"a folder is not a file",
     [](const testing::TempFolder& folder) {
         fs::create_directory(folder.path() / "logs");
         return folder.file("logs");
     },
     kPathFileAccessError,
     "Path/File access error: the kill log \"<path>\" is a folder, not a file.", ""},
    {"a named pipe is refused without waiting for a writer",
     [](const testing::TempFolder& folder) {
         // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody
         // does here, so a reader that simply opened the path would hang the test.
         const std::string path = folder.file("pipe");
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     kPathFileAccessError, "Path/File access error: the kill log \"<path>\" is not a regular file.",
     ""},
    {"a loop of links gives the system's reason",
     [](const testing::TempFolder& folder) {
         // The link points to itself, so the system gives up resolving it.
         fs::create_symlink(folder.path() / "loop", folder.path() / "loop");
         return folder.file("loop");
     },
     kPathFileAccessError, "", "Too many levels of symbolic links"},
};

// Runs each situation through all three ways of opening a file, which must agree on number and
// wording.
TEST(ReadFileBytesTest, RaisesTheErrorOfEachSituation) {
    for (const ReadErrorCase& testCase : kReadErrorCases) {
        SCOPED_TRACE(testCase.name);
        // A new folder for each row keeps the files, links and pipes of one situation out of the
        // next.
        testing::TempFolder folder;
        const std::string path = testCase.arrange(folder);
        // The three calls share one prepared path, so a failed read must leave the situation as it
        // was for the next one.
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { ReadFileBytes(path, "the kill log"); },
                                                [&] { OpenFileBytes(path, "the kill log"); },
                                                [&] { OpenItemReader(path, "the kill log"); }}) {
            const Error error = testing::ExpectRaised(read);
            EXPECT_EQ(error.number(), testCase.number);
            if (!testCase.description.empty()) {
                EXPECT_EQ(error.description(), WithPath(testCase.description, path));
            }
            // An empty reason is found at position 0, so this check has an effect only in rows
            // that set one.
            EXPECT_NE(error.description().find(testCase.reason), std::string::npos)
                << error.description();
        }
    }
}

TEST(ReadFileBytesTest, AnUnreadableFileIsPermissionDenied) {
    testing::TempFolder folder;
    const std::string path = folder.write("log.txt", "a");
    fs::permissions(path, fs::perms::none);
    // Checked after the bits are removed, because only then does the answer tell whether they bind
    // this process.
    if (BypassesPermissions(path, R_OK)) {
        GTEST_SKIP() << "this process reads files regardless of their permission bits";
    }
    const Error error = testing::ExpectRaised([&] { OpenItemReader(path, "the kill log"); });
    EXPECT_EQ(error.number(), kPermissionDenied);
    EXPECT_EQ(error.description(), "Permission denied: cannot read the kill log \"" + path + "\".");
}

// A folder holding an earlier "FileInfo.zrk", for the write tests.
class WriteFileAtomicallyTest : public ::testing::Test {
protected:
    // Must stay ahead of target, whose initialiser writes into this folder; members are
    // initialised in declaration order.
    testing::TempFolder folder;
    // The full path of the earlier file, for the tests that do not use a relative name.
    const std::string target = folder.write("FileInfo.zrk", "\"old\"\r\n");

    // Checks that the earlier file is unchanged and that no temporary file was left behind.
    void ExpectEarlierFileKept() {
        EXPECT_EQ(folder.read("FileInfo.zrk"), "\"old\"\r\n");
        // The exact list of names also catches a temporary file whose name the test cannot know.
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"FileInfo.zrk"});
    }
};

TEST_F(WriteFileAtomicallyTest, ReplacesTheFileAndLeavesNoTemporaryFile) {
    WriteFileAtomically(target, "\"new\"\r\n", "the settings file");
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"new\"\r\n");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"FileInfo.zrk"});
}

TEST_F(WriteFileAtomicallyTest, CreatesARelativeFileInTheWorkingFolder) {
    // Without the earlier file the write has to create its target and not replace one.
    fs::remove(target);
    testing::ScopedWorkingFolder workingFolder(folder.path());
    WriteFileAtomically("FileInfo.zrk", "\"x\"\r\n", "the settings file");
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"x\"\r\n");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"FileInfo.zrk"});
}

TEST_F(WriteFileAtomicallyTest, ANewFileGetsTheModeOfANewlyCreatedFile) {
    fs::remove(target);
    // With this mask a newly created file gets 0666 without the bits of 027, which is 0640. The
    // mask belongs to the whole process, so it is put back straight after the write.
    const mode_t previous = ::umask(027);
    WriteFileAtomically(target, "x", "the settings file");
    ::umask(previous);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
}

TEST_F(WriteFileAtomicallyTest, AReplacedFileKeepsItsMode) {
    // An unusual mode, which the common umask 022 would not produce: that gives 0644. It can only
    // be there afterwards if it was carried over to the new file.
    fs::permissions(target, fs::perms(0604));
    WriteFileAtomically(target, "x", "the settings file");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0604));
}

// Renaming a new file onto the link's own name would replace the link and leave the file behind it
// old. The checks therefore look at the link, the content of its target and the names in the
// folder.
TEST_F(WriteFileAtomicallyTest, WritesThroughALinkAndKeepsTheLink) {
    const std::string link = folder.file("link.zrk");
    fs::create_symlink(target, link);
    WriteFileAtomically(link, "\"new\"\r\n", "the settings file");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"new\"\r\n");
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"FileInfo.zrk", "link.zrk"}));
}

TEST_F(WriteFileAtomicallyTest, AnEmptyPathIsABadFileName) {
    const Error error =
        testing::ExpectRaised([] { WriteFileAtomically("", "x", "the settings file"); });
    EXPECT_EQ(error.number(), kBadFileName);
    EXPECT_EQ(error.description(), "Bad file name: the settings file path is empty.");
    ExpectEarlierFileKept();
}

// The missing folder must be reported and not created; the check of the names at the end would
// show it.
TEST_F(WriteFileAtomicallyTest, AMissingFolderIsPathNotFound) {
    const std::string path = folder.file("nofolder/FileInfo.zrk");
    const Error error =
        testing::ExpectRaised([&] { WriteFileAtomically(path, "x", "the settings file"); });
    EXPECT_EQ(error.number(), kPathNotFound);
    EXPECT_EQ(error.description(), "Path not found: a folder of the settings file path \"" + path +
                                       "\" does not exist.");
    ExpectEarlierFileKept();
}

TEST_F(WriteFileAtomicallyTest, ATargetThatIsAFolderIsLeftAlone) {
    fs::create_directory(folder.path() / "stats");
    // Gives the folder some content, so the check below can tell that nothing was removed from it
    // or left in it.
    fs::create_directory(folder.path() / "stats" / "inside");
    // The same folder with and without a closing slash. The description must quote the path as the
    // caller gave it.
    for (const std::string& path : {folder.file("stats"), folder.file("stats") + "/"}) {
        SCOPED_TRACE(path);
        const Error error =
            testing::ExpectRaised([&] { WriteFileAtomically(path, "x", "the settings file"); });
        EXPECT_EQ(error.number(), kPathFileAccessError);
        EXPECT_EQ(error.description(), "Path/File access error: the settings file \"" + path +
                                           "\" is a folder, not a file.");
        EXPECT_EQ(NamesIn(folder.path() / "stats"), std::vector<std::string>{"inside"});
    }
    // Removed because ExpectEarlierFileKept accepts no other name in the folder than the settings
    // file.
    fs::remove_all(folder.path() / "stats");
    ExpectEarlierFileKept();
}

TEST_F(WriteFileAtomicallyTest, ANamedPipeIsNotReplaced) {
    const std::string pipe = folder.file("pipe");
    // Stops the test if there is no pipe, since the write would then create an ordinary file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Error error =
        testing::ExpectRaised([&] { WriteFileAtomically(pipe, "x", "the settings file"); });
    EXPECT_EQ(error.number(), kPathFileAccessError);
    // A rename would have put a regular file in the pipe's place. The pipe also stays in the
    // folder, so ExpectEarlierFileKept cannot be used here.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(WriteFileAtomicallyTest, AWriteCutShortLeavesTheEarlierFile) {
    // A file-size limit stops the write part-way, as a full disk would, for root too.
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4;
    // Exceeding the limit sends SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that the program can report.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Error error = testing::ExpectRaised([&] {
        // The text is 33 bytes long against a limit of 4, so the write cannot be completed. The
        // limit and the handler are restored before the checks, as they apply to the whole test
        // process.
        WriteFileAtomically(target, "\"a line longer than four bytes\"\r\n", "the settings file");
    });
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error.number(), kPathFileAccessError);
    EXPECT_EQ(error.description(), "Path/File access error: cannot write the settings file \"" +
                                       target + "\": File too large.");
    // The failure comes after writing has begun, so this shows that the target was not touched and
    // that the unfinished temporary file was removed.
    ExpectEarlierFileKept();
}

TEST_F(WriteFileAtomicallyTest, AFolderWithoutWriteAccessIsPermissionDenied) {
    // Mode 0555 still allows listing and entering the folder, so the checks at the end can read it
    // while no new file can be made in it.
    fs::permissions(folder.path(), fs::perms(0555));
    if (BypassesPermissions(folder.path().string(), W_OK)) {
        GTEST_SKIP() << "this process writes in folders regardless of their permission bits";
    }
    testing::ScopedWorkingFolder workingFolder(folder.path());
    // The relative name makes the description name the file and its folder separately, and the
    // folder is expected as a full path.
    const Error error = testing::ExpectRaised(
        [] { WriteFileAtomically("FileInfo.zrk", "x", "the settings file"); });
    EXPECT_EQ(error.number(), kPermissionDenied);
    EXPECT_EQ(error.description(),
              "Permission denied: cannot write FileInfo.zrk in " + folder.path().string() + ".");
    ExpectEarlierFileKept();
}

// Replacing a file by rename needs write access to the folder and not to the file. The folder is
// writable here, so the refusal has to come from looking at the target's own permissions.
TEST_F(WriteFileAtomicallyTest, AReadOnlyFileIsNotReplaced) {
    fs::permissions(target, fs::perms(0444));
    if (BypassesPermissions(target, W_OK)) {
        GTEST_SKIP() << "this process writes files regardless of their permission bits";
    }
    const Error error =
        testing::ExpectRaised([&] { WriteFileAtomically(target, "x", "the settings file"); });
    EXPECT_EQ(error.number(), kPermissionDenied);
    ExpectEarlierFileKept();
}

TEST(FileExistsTest, AnswersForRegularFilesOnly) {
    testing::TempFolder folder;
    folder.write("ZRK.Search.wav", "RIFF");
    fs::create_directory(folder.path() / "sounds");
    fs::create_symlink(folder.path() / "ZRK.Search.wav", folder.path() / "link.wav");
    // The target was never created, so the link itself exists but leads nowhere.
    fs::create_symlink(folder.path() / "gone.wav", folder.path() / "dangling.wav");
    testing::ScopedWorkingFolder workingFolder(folder.path());

    // The name with the NUL is given its length of 16: 14 characters, the NUL and one more.
    // Treated as a C string it would end after the 14 and match the existing file.
    struct {
        const char* name;
        std::string file;
        bool exists;
    } const cases[] = {
        {"a file in the working folder exists", "ZRK.Search.wav", true},
        {"a full path to the file exists", folder.file("ZRK.Search.wav"), true},
        {"a link to a file counts as the file", "link.wav", true},
        {"a link to nothing does not exist", "dangling.wav", false},
        {"a folder is not a file", "sounds", false},
        {"a missing name does not exist", "ZRK.Connect.wav", false},
        {"the empty name does not exist", "", false},
        {"a name cut short by a NUL byte is not taken for another file",
         std::string("ZRK.Search.wav\0x", 16), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(FileExists(testCase.file), testCase.exists);
    }
}

// The folders and files named in the cases are not created, so the result must come from the text
// of the name and the working folder alone.
TEST(GetAbsolutePathNameTest, ResolvesNamesAgainstTheWorkingFolder) {
    testing::TempFolder folder;
    testing::ScopedWorkingFolder workingFolder(folder.path());
    const std::string here = folder.path().string();

    // In "./a/../b/./c.txt" the dots vanish and "a" is cancelled by the ".." behind it, which
    // leaves "b/c.txt" under the working folder.
    struct {
        const char* name;
        std::string input;
        std::string full;
    } const cases[] = {
        {"a bare name is taken from the working folder", "FileInfo.zrk", here + "/FileInfo.zrk"},
        {"dot and dot-dot parts are resolved", "./a/../b/./c.txt", here + "/b/c.txt"},
        {"a full path stays as it is", "/home/kestrel/log.txt", "/home/kestrel/log.txt"},
        {"a folder is named without a closing separator", "logs/", here + "/logs"},
        {"the empty name is the working folder", "", here},
        {"the root stays the root", "/", "/"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(GetAbsolutePathName(testCase.input), testCase.full);
    }
}

}  // namespace
}  // namespace zrk
