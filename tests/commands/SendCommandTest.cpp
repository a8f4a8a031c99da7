// The Send command on a scripted TCP client: the seven writes, the origin comment, and every
// path of a connection that is not open, with the state changing between the reads.
#include "commands/SendCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commands/SearchFixture.h"  // PrintTo of ShownMessage
#include "tests/commands/SubmissionFixture.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

using zrk::testing::PrintTo;

// The address and host name are those expected of the scripted client as long as a test has not
// called setLocalNames.
constexpr const char* kComment =
    "<!---------- Recived from IP: 192.0.2.7 with Hostname: kestrel-pc ---------->";

// A window as it stands after a Connect: fields filled, "Connect" disabled, "Send Data" enabled.
class SendCommandTest : public SubmissionFixture {
protected:
    // Runs before each test, the parameterised ones included, because SendNotReadyTest derives
    // from this class.
    void SetUp() override {
        window.setText(TextField::txtpwd, "s3cret");
        window.setText(TextField::txtalias, "Kestrel");
        window.setSummaryRow("<tr><td>Kestrel</td></tr>");
        window.setText(TextField::txthtmlinfo, "<p>page</p>\r\n");
        window.setEnabled(CommandButton::cmdconnect, false);
        // The window records its own changes in the journal, so it is emptied last. Otherwise the
        // entries of this preparation would stand in front of those the tests compare.
        journal.clear();
    }
};

TEST_F(SendCommandTest, AnOpenConnectionGetsTheSevenWritesAndThePageWithItsOriginComment) {
    // One scripted state is enough here, because a send that finds the connection open reads the
    // state once.
    client.scriptStates({kStateConnected});

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    const std::string page = std::string(kComment) + "<p>page</p>\r\n";
    // Comparing the whole journal fixes the order as well as the content. The password, alias and
    // summary row are each followed by "7|~"; the page gets its comment in the text field before
    // it is sent; the Send button is disabled last.
    EXPECT_EQ(journal,
              (Journal{"State 7", "SendData s3cret", "SendData 7|~", "SendData Kestrel",
                       "SendData 7|~", "SendData <tr><td>Kestrel</td></tr>", "SendData 7|~",
                       "setText txthtmlinfo " + page, "SendData " + page, "disable cmdsend"}));
    EXPECT_EQ(window.text(TextField::txthtmlinfo), page);
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.messages().empty());
}

TEST_F(SendCommandTest, EmptyPiecesAreStillWrittenOnceEach) {
    window.setText(TextField::txtpwd, "");
    window.setText(TextField::txtalias, "");
    window.setSummaryRow("");
    window.setText(TextField::txthtmlinfo, "");
    client.setLocalNames("", "");
    // The setText calls above were journaled too, so the journal is emptied a second time after
    // SetUp.
    journal.clear();
    client.scriptStates({kStateConnected});

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::Sent);

    const std::string comment = "<!---------- Recived from IP:  with Hostname:  ---------->";
    // An empty piece shows as "SendData " with nothing behind it. Leaving such a write out would
    // shift the pieces that follow it, so all seven stay.
    EXPECT_EQ(journal, (Journal{"State 7", "SendData ", "SendData 7|~", "SendData ", "SendData 7|~",
                                "SendData ", "SendData 7|~", "setText txthtmlinfo " + comment,
                                "SendData " + comment, "disable cmdsend"}));
}

TEST_F(SendCommandTest, EachSuccessfulSendPutsOneMoreOriginCommentInFront) {
    // One state for each of the two clicks.
    client.scriptStates({kStateConnected, kStateConnected});
    cmdsend_Click(window);
    // Different names for the second send make the two comments distinguishable. The newer one
    // must come first, and the older one is still there because the first send stored the
    // commented page in the field.
    client.setLocalNames("198.51.100.4", "other-pc");

    cmdsend_Click(window);

    EXPECT_EQ(window.text(TextField::txthtmlinfo),
              "<!---------- Recived from IP: 198.51.100.4 with Hostname: other-pc ---------->" +
                  std::string(kComment) + "<p>page</p>\r\n");
}

// The rows of kNotReadyCases point at this constant and the next, so both are defined ahead of the
// table and live as long as it does.
const ShownMessage kCannotConnect{"WinSock cannot connect, please try again.",
                                  "WinSock could not connect", MessageIcon::None};
const ShownMessage kError{"WinSock encountered an error. Please re-connect to server",
                          "WinSock Error", MessageIcon::None};

// One row of the table: what the client reports and how the command must react. Each row needs
// three states, since the test reads them with at(0) to at(2), which throws on a shorter list.
struct NotReadyCase {
    const char* name;
    std::vector<int> states;     // the first, second and third reads
    const ShownMessage* giveUp;  // the second message of a connection given up, or nullptr
};

class SendNotReadyTest : public SendCommandTest,
                         public ::testing::WithParamInterface<NotReadyCase> {};

// Builds the expected journal from the row: two state reads, the message, a third read and, for a
// connection given up, a second message with the clean-up steps. The first read only establishes
// that the connection is not open.
TEST_P(SendNotReadyTest, TheSecondReadIsShownAndTheThirdDecides) {
    const NotReadyCase& c = GetParam();
    client.scriptStates(c.states);

    EXPECT_EQ(cmdsend_Click(window), SendOutcome::NotSent);

    // The number shown comes from the second read. For the states 4, 6, 9 the message says "State
    // = 6", and the 9 read afterwards selects kError.
    const ShownMessage notReady{
        "WinSock is not ready to send data. State = " + std::to_string(c.states.at(1)),
        "WinSock not ready", MessageIcon::None};
    Journal expected = {"State " + std::to_string(c.states.at(0)),
                        "State " + std::to_string(c.states.at(1)),
                        "message " + notReady.title + ": " + notReady.text,
                        "State " + std::to_string(c.states.at(2))};
    std::vector<ShownMessage> messages = {notReady};
    // Without a second message the journal must end at the third read, so an unexpected Close or
    // button change fails the comparison.
    if (c.giveUp != nullptr) {
        // The buttons come back before the connection is closed.
        expected.insert(expected.end(), {"message " + c.giveUp->title + ": " + c.giveUp->text,
                                         "enable cmdconnect", "enable cmdsend", "Close"});
        messages.push_back(*c.giveUp);
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(window.messages(), messages);
    // SetUp disabled the Connect button, so it is enabled here only if the command gave the
    // connection up.
    EXPECT_EQ(window.isEnabled(CommandButton::cmdconnect), c.giveUp != nullptr);
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    // A send that did not happen must not leave an origin comment in the page.
    EXPECT_EQ(window.text(TextField::txthtmlinfo), "<p>page</p>\r\n");
}

// Across the rows only the third state matters for giving up: 6 leads to kCannotConnect, 9 to
// kError, and 0, 4, 5, 7 and 8 to nothing further. Even a 7 at that point does not start the send.
const NotReadyCase kNotReadyCases[] = {
    {"before any Connect the state 0 is shown and nothing else happens", {0, 0, 0}, nullptr},
    {"a connection still being made is given up", {6, 6, 6}, &kCannotConnect},
    {"a failed connection is given up with the error words", {9, 9, 9}, &kError},
    {"a connection the server closed shows only state 8", {8, 8, 8}, nullptr},
    {"the message shows the second read, and a failure at the third read is given up",
     {4, 6, 9},
     &kError},
    {"the third read alone chooses the connecting words", {9, 9, 6}, &kCannotConnect},
    {"a connection made while the message is open is not used", {6, 6, 7}, nullptr},
    {"a failure shown in the message that is closed meanwhile is left alone", {9, 9, 0}, nullptr},
    {"a host lookup under way is only shown", {4, 4, 4}, nullptr},
    {"a host just resolved is only shown", {5, 5, 5}, nullptr},
};

// Googletest wants unique parameter names made of letters, digits and underscores, while the rows
// are named with sentences, so those cannot be used as they stand.
INSTANTIATE_TEST_SUITE_P(States, SendNotReadyTest, ::testing::ValuesIn(kNotReadyCases),
                         RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
