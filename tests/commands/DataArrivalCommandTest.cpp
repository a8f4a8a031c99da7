// The data-arrival event on a scripted TCP client: each arrival is fetched, thrown away and
// acknowledged once.
#include "commands/DataArrivalCommand.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/commands/SearchFixture.h"  // PrintTo of ShownMessage
#include "tests/commands/SubmissionFixture.h"

namespace zrk::testing {
namespace {

// Drives the data-arrival command through a scripted client and checks what it leaves in two
// places: the window's message list and the journal that client and window share. The journal
// gives the order of calls, fetch before message, which the message list alone cannot show. The
// last test drops the window first and checks that the client lets go of its handler.
const ShownMessage kAcknowledgement{"Information Recieved", "Information Recieved By Server",
                                    MessageIcon::None};

class DataArrivalCommandTest : public SubmissionFixture {};

TEST_F(DataArrivalCommandTest, AnArrivalIsFetchedWholeAndAcknowledged) {
    client.arrive("OK 7|~ thanks");

    EXPECT_EQ(journal, (Journal{"GetData OK 7|~ thanks",
                                "message Information Recieved By Server: Information Recieved"}));
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kAcknowledgement});
    // An empty result shows that the command took the whole text and left no remainder waiting.
    EXPECT_EQ(client.GetData(), "");
}

TEST_F(DataArrivalCommandTest, TwoArrivalsShowTwoMessagesAndTouchNothingElse) {
    const std::string page = window.text(TextField::txthtmlinfo);

    client.arrive("first");
    client.arrive("second");

    EXPECT_EQ(window.messages(), (std::vector<ShownMessage>{kAcknowledgement, kAcknowledgement}));
    // Each arrival adds two entries, a fetch and a message, so entries 0 and 1 belong to "first"
    // and entry 2 is the second fetch.
    EXPECT_EQ(journal.at(2), "GetData second");
    EXPECT_EQ(window.text(TextField::txthtmlinfo), page);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
}

TEST_F(DataArrivalCommandTest, AnEventWithNothingWaitingIsStillAcknowledged) {
    // Calls the handler directly, without an arrival, so no text is waiting when it runs.
    tcpClient_DataArrival(window, 0);

    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kAcknowledgement});
}

TEST(DataArrivalBindingTest, AWindowThatIsGoneIsNoLongerToldOfArrivals) {
    Journal journal;
    ScriptedTcpClient client(journal);
    {
        // The inner scope ends the window while the client and journal, which it refers to, still
        // live.
        JournalWindow window(client, journal);
        EXPECT_TRUE(client.hasHandler());
    }

    EXPECT_FALSE(client.hasHandler());
    client.arrive("late");
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace zrk::testing
