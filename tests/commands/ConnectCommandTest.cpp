// The Connect command on a scripted TCP client: what it sets, in which order, and its sound.
#include "commands/ConnectCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commands/SubmissionFixture.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

using zrk::testing::PrintTo;

// The tests compare the journal, one ordered list holding the client calls, the button change and
// the sound. Comparing it whole makes an extra, missing or moved step fail, not just a wrong
// value. The sound tests run the same command in a temporary working folder and expect at most one
// more entry, at the front.
class ConnectCommandTest : public SubmissionFixture {};

TEST_F(ConnectCommandTest, TheAddressGoesToTheClientAsTypedWithPort3412AndConnectIsDisabled) {
    window.setText(TextField::txtip, " stats.example.org\t");
    // Drops what the setup has recorded, leaving only the command's own steps.
    journal.clear();

    cmdConnect_Click(window);

    // The state is not read: a failure shows only at the next Send Data.
    EXPECT_EQ(journal, (Journal{"setRemoteHost  stats.example.org\t", "setRemotePort 3412",
                                "Connect", "disable cmdconnect"}));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    EXPECT_TRUE(window.messages().empty());
}

TEST_F(ConnectCommandTest, AnUntouchedAddressFieldIsTakenForAHostName) {
    cmdConnect_Click(window);

    EXPECT_EQ(journal.front(), "setRemoteHost IP Address");
}

TEST_F(ConnectCommandTest, TheOptionsGiveAnotherPort) {
    cmdConnect_Click(window, ConnectOptions{.port = 50123});

    // Entry 0 is the host, so the port is entry 1.
    EXPECT_EQ(journal.at(1), "setRemotePort 50123");
}

struct SoundCase {
    const char* name;
    std::vector<const char*> filesInFolder;
    bool played;
};

class ConnectSoundTest : public ConnectCommandTest,
                         public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ConnectSoundTest, TheConnectSoundPlaysBeforeAnythingElseWhenItIsInTheWorkingFolder) {
    TempFolder folder;
    // Declared after `folder`, so it is destroyed before it.
    ScopedWorkingFolder working(folder.path());
    for (const char* name : GetParam().filesInFolder) {
        // Four bytes are enough, since the test window only records the path and plays nothing.
        folder.write(name, "RIFF");
    }

    cmdConnect_Click(window);

    Journal expected = {"setRemoteHost IP Address", "setRemotePort 3412", "Connect",
                        "disable cmdconnect"};
    if (GetParam().played) {
        // The sound precedes even setRemoteHost; a silent row keeps the four steps unchanged.
        expected.insert(expected.begin(), "sound " + folder.file("ZRK.Connect.wav"));
    }
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(window.messages().empty());
}

// The last row relies on a file system that tells upper from lower case.
const SoundCase kSoundCases[] = {
    {"without a sound file the command is silent", {}, false},
    {"ZRK.Connect.wav is played by its absolute path", {"ZRK.Connect.wav"}, true},
    {"the search sound is not the connect sound", {"ZRK.Search.wav"}, false},
    {"a differently cased name is another file", {"zrk.connect.wav"}, false},
};

INSTANTIATE_TEST_SUITE_P(Sounds, ConnectSoundTest, ::testing::ValuesIn(kSoundCases),
                         RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
