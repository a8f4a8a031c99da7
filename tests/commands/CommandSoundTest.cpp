// The sounds of the commands: each command plays its own file from the working folder, and a
// sound that fails leaves the command silent.
#include "commands/PlaySoundWhenPresent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "commands/SearchCommand.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

class CommandSoundTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScopedWorkingFolder working{folder.path()};
    InMemoryWindow window;
};

TEST_F(CommandSoundTest, APresentFileIsPlayedByItsAbsolutePath) {
    folder.write("ZRK.Connect.wav", "RIFF");

    PlaySoundWhenPresent(window, "ZRK.Connect.wav");

    EXPECT_EQ(window.soundsPlayed(), std::vector<std::string>{folder.file("ZRK.Connect.wav")});
}

TEST_F(CommandSoundTest, AFolderOfThatNameIsNoSound) {
    std::filesystem::create_directory(folder.path() / "ZRK.Connect.wav");

    PlaySoundWhenPresent(window, "ZRK.Connect.wav");

    EXPECT_TRUE(window.soundsPlayed().empty());
}

// A window whose sound playback fails.
class BrokenSpeakerWindow : public InMemoryWindow {
public:
    void playSound(const std::string&) override { throw std::runtime_error("no audio device"); }
};

TEST_F(CommandSoundTest, APlaybackThatFailsIsSilence) {
    folder.write("ZRK.Search.wav", "RIFF");
    BrokenSpeakerWindow broken;

    EXPECT_NO_THROW(PlaySoundWhenPresent(broken, "ZRK.Search.wav"));
    EXPECT_TRUE(broken.messages().empty());
}

TEST_F(CommandSoundTest, TheSearchPlaysItsOwnSoundFirst) {
    folder.write("ZRK.Search.wav", "RIFF");
    folder.write("ZRK.Connect.wav", "RIFF");

    // There is no kill log; the sound comes before the search fails.
    cmdsearch_Click(window, SearchOptions{.saveSettings = false});

    EXPECT_EQ(window.soundsPlayed(), std::vector<std::string>{folder.file("ZRK.Search.wav")});
}

}  // namespace
}  // namespace zrk::testing
