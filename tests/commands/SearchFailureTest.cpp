// Failed searches, end to end: one message with the stop icon, and what the earlier steps did
// stays as they left it.
#include "commands/SearchCommand.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "commands/InitialContents.h"
#include "tests/commands/SearchFixture.h"
#include "text/Error.h"

namespace zrk::testing {
namespace {

// Makes cmdsearch_Click fail at one step after another and checks how far the run got. The tests
// fix the order of the steps: the log is read, the captions are set, the template is read, the
// summary row is added, the settings are saved, and only then are the page filled and cmdsearch
// disabled. A failure keeps what came before it and leaves the rest undone. The failures come from
// unusable files and paths, from a lowered file size limit and from a FailingWindow that throws
// inside a window call; a failing sound alone does not stop the search.
const ShownMessage kFileNotFoundMessage{"File not found! Try Again!", "Error: 53",
                                        MessageIcon::Stop};
// No field matches what the searches here would save, so an overwritten file cannot pass for the
// old one.
const std::string kOldSettings = "\"old.txt\",\"old.html\",\"Old\",\"old page <stats>\"\r\n";

/// The names in `folder`, to see that a failed save leaves no temporary file behind.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; a set makes two listings equal whenever their names
    // are.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

/// Expects the window to show no trace of a search apart from its one message.
void ExpectNothingShown(const InMemoryWindow& window) {
    // An untouched caption is empty, whereas a search that counted nothing sets "0", so this tells
    // whether the captions were written at all.
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "");
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), "");
    EXPECT_EQ(window.caption(TotalLabel::lblSuicides), "");
    EXPECT_EQ(window.sSummaryRow(), "");
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
}

/// Lowers the largest file the process may write to `bytes` until this goes. Writing past it
/// fails for every user, root included; the signal it would raise is ignored meanwhile so
/// that the write reports the failure instead.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Comes before the limit is lowered, because SIGXFSZ ends the process by default.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_previous;
        // Only the soft limit falls. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~ScopedFileSizeLimit() {
        // The limit goes back up before the old handler returns, so the low limit never meets the
        // signal's default action.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would put back the limit and the handler a second time, when it goes itself.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

/// An in-memory window whose start sound or label captions fail with `raise`.
class FailingWindow : public InMemoryWindow {
public:
    enum class Failing { Sound, Captions };
    FailingWindow(Failing failing, std::function<void()> raise)
        : m_failing(failing), m_raise(std::move(raise)) {}

    void playSound(const std::string& path) override {
        if (m_failing == Failing::Sound) {
            // Raised before the base class is called, so a sound that fails is not among
            // soundsPlayed().
            m_raise();
        }
        InMemoryWindow::playSound(path);
    }
    void setCaption(TotalLabel label, const std::string& caption) override {
        if (m_failing == Failing::Captions) {
            // The first caption already raises, before it is stored, which is why all three are
            // still empty afterwards.
            m_raise();
        }
        InMemoryWindow::setCaption(label, caption);
    }

private:
    Failing m_failing;
    // Has to throw to cause a failure; if it returned, the call would go on to the base class as
    // usual.
    std::function<void()> m_raise;
};

TEST(SearchFailureTest, AMissingLogIsFileNotFoundAndLeavesEverythingAsItWas) {
    TempFolder folder;
    // Declared after the folder and so destroyed before it, while the folder object still lives.
    ScopedWorkingFolder workingFolder(folder.path());
    folder.write("FileInfo.zrk", kOldSettings);
    // An untouched window looks for a log named after the field's initial text.
    InMemoryWindow window;

    const SearchOutcome outcome = cmdsearch_Click(window);

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kFileNotFoundMessage});
    ExpectNothingShown(window);
    EXPECT_EQ(folder.read("FileInfo.zrk"), kOldSettings);
    // The box shows the fixed text; the outcome keeps the description that names the file.
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.failure->number, kFileNotFound);
    EXPECT_EQ(outcome.failure->description,
              "File not found: the kill log \"Location of TeskLogFile.txt\" does not exist.");
}

TEST(SearchFailureTest, AnUnusableLogReportsItsOwnErrorAndLeavesEverythingAsItWas) {
    struct Case {
        const char* scenario;
        const char* log;
        const char* logPath;
        const char* title;
        const char* textHolds;
    };
    // In the first log FlagCap passes without an error, and 12/3/12 fails with three fields where
    // four are needed. 12//12/4 has enough slashes, but its empty second field stops the cutting
    // early. Errors 53, 76, 75 and 52 come from the path instead: a missing file, a missing
    // folder, a folder in the file's place and an empty path.
    const Case cases[] = {
        {"a kill record with fewer than four fields", "FlagCap\r\n12/3/12\r\n", "log.txt",
         "Error: 9", "12/3/12"},
        {"an empty field that ends the cutting before the fourth field", "12//12/4\r\n", "log.txt",
         "Error: 9", "12//12/4"},
        {"a log path in a folder that does not exist", "", "nofolder/log.txt", "Error: 76",
         "nofolder"},
        {"a log path that names a folder", "", "logs", "Error: 75", "logs"},
        {"an empty log path", "", "", "Error: 52", "kill log"},
        {"a short record holding an escape sequence shows it escaped", "7/\x1b[2J/7\r\n", "log.txt",
         "Error: 9", "7/\\x1b[2J/7"},
        {"a log path holding a control character shows it escaped", "", "log\x07.txt", "Error: 53",
         "log\\x07.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        SearchFolder search(c.log);
        // Only the case with the path "logs" needs this folder; to the others it makes no
        // difference.
        std::filesystem::create_directory(search.folder.path() / "logs");
        search.folder.write("FileInfo.zrk", kOldSettings);
        search.window.setText(TextField::txtfile, c.logPath);

        const SearchOutcome outcome = cmdsearch_Click(search.window);

        const auto& messages = search.window.messages();
        // An assert, because messages[0] below needs an entry to exist; the one on the outcome
        // likewise guards the reads of its failure.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, c.title);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ("Error: " + std::to_string(outcome.failure->number), c.title);
        // The case with log\x07.txt skips this check: its number is 53, and its box holds the
        // fixed text.
        if (outcome.failure->number != kFileNotFound) {
            EXPECT_EQ(outcome.failure->description, messages[0].text);
        }
        // Nothing of the user's bytes reaches the message or the caller as a control character.
        const std::string shown = messages[0].text + outcome.failure->description;
        // The raw byte is a single character, while its escaped form is four plain ones, such as a
        // backslash, x, 0 and 7. So the description can hold the escaped text and this search
        // still finds nothing.
        EXPECT_EQ(shown.find_first_of("\x07\x1b"), std::string::npos);
        EXPECT_EQ(messages[0].icon, MessageIcon::Stop);
        EXPECT_NE(outcome.failure->description.find(c.textHolds), std::string::npos)
            << outcome.failure->description;
        ExpectNothingShown(search.window);
        EXPECT_EQ(search.folder.read("FileInfo.zrk"), kOldSettings);
    }
}

TEST(SearchFailureTest, AMissingTemplateComesAfterTheTotalsAndBeforeTheSave) {
    SearchFolder search("7/3/7/2\r\n7/7/3/1\r\n");
    search.folder.write("FileInfo.zrk", kOldSettings);
    // The log itself is usable, so the captions 1, 1 and 0 below show that the counting was
    // finished before the template was looked for, and the old settings show that the save was not
    // reached.
    search.window.setText(TextField::txthtml1, "missing.html");

    cmdsearch_Click(search.window);

    const InMemoryWindow& window = search.window;
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), "1");
    EXPECT_EQ(window.caption(TotalLabel::lblSuicides), "0");
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kFileNotFoundMessage});
    EXPECT_EQ(window.sSummaryRow(), "");
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), kOldSettings);
}

TEST(SearchFailureTest, ASearchAfterAFailedSaveAppendsASecondSummaryCopy) {
    SearchFolder search("7/3/7/2\r\n");
    // A folder in the settings file's place cannot be replaced by a file, whoever runs this.
    std::filesystem::create_directory(search.folder.path() / "FileInfo.zrk");

    cmdsearch_Click(search.window);

    const InMemoryWindow& window = search.window;
    const std::string firstCopy = ExpectedSummaryRow(" 1", " 0", " 0");
    ASSERT_EQ(window.messages().size(), 1u);
    // A copy, because the second search adds to the window's messages and this one is compared
    // again at the end.
    const ShownMessage saveFailure = window.messages()[0];
    EXPECT_EQ(saveFailure.title, "Error: 75");
    EXPECT_EQ(saveFailure.icon, MessageIcon::Stop);
    EXPECT_NE(saveFailure.text.find("FileInfo.zrk"), std::string::npos) << saveFailure.text;
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(window.sSummaryRow(), firstCopy);
    // The save comes before the page is filled, so the marker is still there for the second search
    // to replace.
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
    // The folder must still be there with nothing in it, so the failed save has neither replaced
    // it nor left a file inside.
    EXPECT_TRUE(std::filesystem::is_empty(search.folder.path() / "FileInfo.zrk"));

    std::filesystem::remove(search.folder.path() / "FileInfo.zrk");
    // The new log gives 0 kills and 2 deaths after 1 and 0, so the second summary row can be told
    // from the first.
    search.folder.write("log.txt", "7/7/3/2\r\n7/7/3/2\r\n");
    cmdsearch_Click(search.window);

    EXPECT_EQ(window.caption(TotalLabel::lblKills), "0");
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), "2");
    // The summary row grows with each of the two searches, while the captions start afresh: kills
    // go from 1 to 0.
    EXPECT_EQ(window.sSummaryRow(), firstCopy + ExpectedSummaryRow(" 0", " 2", " 0"));
    EXPECT_EQ(window.text(TextField::txthtmlinfo),
              ExpectedInitialPage(ExpectedBlock(ExpectedRow("Plasma", " 0", " 2", " 0"),
                                                ExpectedTotalsRow(" 0", " 2", " 0"))));
    EXPECT_EQ(window.messages(), (std::vector<ShownMessage>{saveFailure, kSearchCompleted}));
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdsearch));
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), kSavedSettings);
}

TEST(SearchFailureTest, AFailedSaveKeepsTheOldSettingsFileAndLeavesNoTemporaryFile) {
    SearchFolder search("7/3/7/2\r\n");
    search.folder.write("FileInfo.zrk", kOldSettings);
    // Taken after the fixture and the old settings are in place, so a difference later can only
    // come from the search.
    const std::set<std::string> namesBefore = NamesIn(search.folder.path());

    {
        // The new settings are longer than this, the old file and the fixtures are kept.
        ScopedFileSizeLimit limit(16);
        // The limit covers the click alone. The checks run with the old one back, so test output
        // that goes to a file is not cut off by it.
        cmdsearch_Click(search.window);
    }

    const InMemoryWindow& window = search.window;
    ASSERT_EQ(window.messages().size(), 1u);
    // A search back from position 0 can match only at the start, so the title must begin with
    // "Error: " while its number is left open.
    EXPECT_EQ(window.messages()[0].title.rfind("Error: ", 0), 0u) << window.messages()[0].title;
    EXPECT_EQ(window.messages()[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(window.messages()[0].text.empty());
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), kOldSettings);
    EXPECT_EQ(NamesIn(search.folder.path()), namesBefore);
    // The kill counted and the page unchanged place the failure where it belongs, after the totals
    // and before the page is filled.
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(window.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsearch));
}

TEST(SearchFailureTest, AFailureFromOutsideTheProgramsErrorsIsReportedAndEndsTheRun) {
    struct Case {
        const char* scenario;
        std::function<void()> raise;
        const char* title;
        const char* textHolds;
    };
    const Case cases[] = {
        {"a standard exception is an internal error that names its reason",
         [] { throw std::runtime_error("the caption store broke"); }, "Error: 51",
         "the caption store broke"},
        {"running out of memory is error 7", [] { throw std::bad_alloc(); }, "Error: 7",
         "Out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        SearchFolder search("7/3/7/2\r\n");
        FailingWindow window(FailingWindow::Failing::Captions, c.raise);
        // This window is not the one that SearchFolder holds, so its fields must be filled here
        // for the search to find the log and get as far as the captions.
        SearchFolder::Prepare(window);

        // The exception starts inside setCaption and must be caught within this call; if it got
        // out, the test would fail before the checks.
        cmdsearch_Click(window);

        ASSERT_EQ(window.messages().size(), 1u);
        EXPECT_EQ(window.messages()[0].title, c.title);
        EXPECT_EQ(window.messages()[0].icon, MessageIcon::Stop);
        EXPECT_NE(window.messages()[0].text.find(c.textHolds), std::string::npos)
            << window.messages()[0].text;
        ExpectNothingShown(window);
        EXPECT_FALSE(std::filesystem::exists(search.folder.path() / "FileInfo.zrk"));
    }
}

TEST(SearchFailureTest, ASoundThatCannotBePlayedLeavesTheSearchSilentAndComplete) {
    SearchFolder search("");
    // The file has to exist, or the search would not ask for a sound and the failure would not be
    // reached.
    search.folder.write(kSearchSoundFile, "not a sound");
    FailingWindow window(FailingWindow::Failing::Sound,
                         [] { throw std::runtime_error("no audio device"); });
    SearchFolder::Prepare(window);

    cmdsearch_Click(window);

    // An exception from setCaption gives an error box, but one from playSound gives none: the only
    // message is that of a completed search.
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_TRUE(window.soundsPlayed().empty());
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdsearch));
}

}  // namespace
}  // namespace zrk::testing
