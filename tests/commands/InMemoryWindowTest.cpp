// The in-memory window starts as the real window opens.
#include "commands/InMemoryWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/InitialContents.h"
#include "commands/OfflineTcpClient.h"

namespace zrk {
namespace {

// Pins down how the in-memory window behaves before any command touches it, since the command
// tests build on that state. It covers the opening contents, where a shown message goes with and
// without a sink, and which TCP client the window uses: its own offline one by default, or the one
// handed to its constructor.
TEST(InMemoryWindowTest, StartsWithTheInitialContentsEmptyLabelsAndEveryButtonEnabled) {
    const InMemoryWindow window;

    // The texts are spelled out as literals, so a change to the window's opening contents fails
    // here.
    EXPECT_EQ(window.text(TextField::txtfile), "Location of TeskLogFile.txt");
    EXPECT_EQ(window.text(TextField::txthtml1), "Location of HTMLInfo.html");
    EXPECT_EQ(window.text(TextField::txtalias), "Game Alias");
    EXPECT_EQ(window.text(TextField::txthtmlinfo),
              "Input your HTML code here, when you want to include your stats, type <stats>\r\n");
    EXPECT_EQ(window.text(TextField::txtip), "IP Address");
    EXPECT_EQ(window.text(TextField::txtpwd), "Password");
    for (const TotalLabel label :
         {TotalLabel::lblKills, TotalLabel::lblDeaths, TotalLabel::lblSuicides}) {
        EXPECT_EQ(window.caption(label), "");
    }
    for (const CommandButton button :
         {CommandButton::cmdsearch, CommandButton::cmdconnect, CommandButton::cmdsend}) {
        EXPECT_TRUE(window.isEnabled(button));
    }
    EXPECT_EQ(window.sSummaryRow(), "");
    EXPECT_TRUE(window.messages().empty());
    EXPECT_TRUE(window.soundsPlayed().empty());
}

TEST(InMemoryWindowTest, AMessageSinkTakesTheMessagesShownUntilItIsEmptiedAgain) {
    InMemoryWindow window;
    std::vector<ShownMessage> sunk;
    // The sink captures the vector by reference, so the vector must outlive the sink's use.
    window.setMessageSink([&](const ShownMessage& message) { sunk.push_back(message); });

    window.showMessage("Information Recieved", "Information Recieved By Server", MessageIcon::None);
    // An empty function removes the sink, and later messages go to the window's own list again.
    window.setMessageSink({});
    window.showMessage("Search Completed!", "Search Complete", MessageIcon::None);

    EXPECT_EQ(sunk,
              (std::vector<ShownMessage>{
                  {"Information Recieved", "Information Recieved By Server", MessageIcon::None}}));
    // Only the second message is listed: one taken by the sink is not recorded in the window as
    // well.
    EXPECT_EQ(
        window.messages(),
        (std::vector<ShownMessage>{{"Search Completed!", "Search Complete", MessageIcon::None}}));
}

TEST(InMemoryWindowTest, ItsOwnClientFailsEveryConnectAtOnceAndClosesToStateZero) {
    InMemoryWindow window;
    TcpClient& client = window.tcpClient();

    EXPECT_EQ(client.State(), kStateClosed);
    client.setRemoteHost("127.0.0.1");
    client.setRemotePort(3412);
    client.Connect();
    // The error state is there as soon as Connect returns, so no event has to be awaited.
    EXPECT_EQ(client.State(), kStateError);
    client.SendData("dropped");
    EXPECT_EQ(client.GetData(), "");
    client.Close();
    EXPECT_EQ(client.State(), kStateClosed);
}

TEST(InMemoryWindowTest, AGivenClientIsTheWindowsClient) {
    OfflineTcpClient client;
    InMemoryWindow window(client);

    // Comparing addresses proves that the window refers to the caller's object and not to a copy.
    EXPECT_EQ(&window.tcpClient(), &client);
}

}  // namespace
}  // namespace zrk
