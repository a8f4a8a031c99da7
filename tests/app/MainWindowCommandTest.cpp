// The commands run from the real window: Search File with its real modal message boxes, and
// Connect, Send Data and the data-arrival event against a server the test starts on 127.0.0.1.
#include "app/frmClient.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <string>
#include <vector>

#include "tests/app/MessageBoxCloser.h"
#include "tests/app/WavFile.h"
#include "tests/app/WindowFixture.h"

namespace zrk::testing {
namespace {

// The page text a fresh window holds. A search replaces its <stats> marker in the window, while
// the settings file is expected to keep the text with the marker still in it.
const std::string kInitialPage =
    "Input your HTML code here, when you want to include your stats, type <stats>\r\n";

// The members are the message text, the title and the icon, in that order.
const SeenMessage kSearchCompleted{QStringLiteral("Search Completed!"),
                                   QStringLiteral("Search Complete"), QMessageBox::NoIcon};

class MainWindowSearchTest : public WindowTest {
protected:
    /// A kill log of two kills and a death of player 7, and a row template.
    void writeSearchFiles() {
        // The fields are the local player, the victim, the killer and the type. In "7/3/7/3"
        // player 7 kills player 3 with code 3, the Chaingun; in "7/7/5/2" player 7 is the victim
        // of player 5.
        folder.write("log.txt", "7/3/7/3\r\n7/4/7/4\r\n7/7/5/2\r\n");
        // The same template makes the weapon rows and the summary row: %1 is the name, and %2 to
        // %4 are kills, deaths and suicides.
        folder.write("row.html", "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\r\n");
        window().setText(TextField::txtfile, "log.txt");
        window().setText(TextField::txthtml1, "row.html");
        window().setText(TextField::txtalias, "Kestrel");
    }

    // A search ends in a modal message, so a test needs a MessageBoxCloser before it calls this,
    // or the click would not return.
    void clickSearch() { QTest::mouseClick(&control<QPushButton>("cmdsearch"), Qt::LeftButton); }
};

TEST_F(MainWindowSearchTest, ASearchShowsTheTotalsFillsThePageAndDisablesSearchFile) {
    shownWindow();
    writeSearchFiles();
    auto& txtpwd = control<QLineEdit>("txtpwd");
    txtpwd.setFocus();
    // Selecting everything makes the typed password replace the old text, which gives the settings
    // check below a value that would show up if it were saved.
    txtpwd.selectAll();
    QTest::keyClicks(&txtpwd, "s3cret");
    const MessageBoxCloser closer;

    clickSearch();

    // Comparing the whole list checks that this was the only message as well as what it said.
    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{kSearchCompleted});
    EXPECT_EQ(closer.buttons(), std::vector<QMessageBox::StandardButtons>{
                                    QMessageBox::StandardButtons(QMessageBox::Ok)});
    EXPECT_EQ(control<QLabel>("lblKills").text(), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>("lblDeaths").text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>("lblSuicides").text(), QStringLiteral("0"));
    EXPECT_FALSE(control<QPushButton>("cmdsearch").isEnabled());
    const std::string page = window().text(TextField::txthtmlinfo);
    EXPECT_EQ(page.find("<stats>"), std::string::npos);
    // Numbers are put in with a leading space, so the one Chaingun kill reads " 1".
    EXPECT_NE(page.find("<td>Chaingun</td><td> 1</td>"), std::string::npos) << page;
    // The marker stands just before the final line break, so this shows that the text after it was
    // kept.
    EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
    // The summary row has the alias as a link in place of a weapon name, and the totals of the
    // three log lines: 2 kills, 1 death, 0 suicides.
    EXPECT_EQ(window().sSummaryRow(),
              "<tr><td><a href=Kestrel.html>Kestrel</a></td><td> 2</td><td> 1</td><td> "
              "0</td></tr>");
    // The four working texts only: neither the password typed nor the address.
    EXPECT_EQ(folder.read("FileInfo.zrk"),
              "\"log.txt\",\"row.html\",\"Kestrel\",\"" + kInitialPage + "\"\r\n");

    // Search File stays disabled: a click does nothing.
    clickSearch();
    // The closer has been counting since before the first search, so a count still at 1 means the
    // second click opened no message.
    EXPECT_EQ(closer.seen().size(), 1U);
}

TEST_F(MainWindowSearchTest, AMissingLogShowsTheStopIconAndLeavesSearchFileEnabled) {
    shownWindow();
    const MessageBoxCloser closer;

    // No log was written and the path field still holds its initial text, which names no existing
    // file.
    clickSearch();

    const SeenMessage expected{QStringLiteral("File not found! Try Again!"),
                               QStringLiteral("Error: 53"), QMessageBox::Critical};
    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{expected});
    EXPECT_TRUE(control<QPushButton>("cmdsearch").isEnabled());
    // The label stays empty and does not show "0", so a failed search cannot be mistaken for one
    // that found no kills.
    EXPECT_TRUE(control<QLabel>("lblKills").text().isEmpty());
    EXPECT_EQ(window().text(TextField::txthtmlinfo), kInitialPage);
}

TEST_F(MainWindowSearchTest, ASearchWithItsSoundInTheFolderRunsOnceTheSoundHasEnded) {
    shownWindow();
    writeSearchFiles();
    // Without an audio device the sound plays into nothing for its length; with one, it plays.
    folder.write("ZRK.Search.wav", PcmWavBytes(700));
    const MessageBoxCloser closer;
    QElapsedTimer clock;
    // The clock starts right before the click, so it covers the search, the sound and the message
    // together.
    clock.start();

    clickSearch();

    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{kSearchCompleted});
    EXPECT_FALSE(control<QPushButton>("cmdsearch").isEnabled());
    // The lower bound is 80 percent of the sound's 700 ms, which leaves room for playback that
    // ends a little early; the upper bound allows 5 seconds on top for a slow machine.
    EXPECT_GE(clock.elapsed(), 560) << "the search did not wait for its sound";
    EXPECT_LT(clock.elapsed(), 700 + 5000) << "the sound held the window past its length";
}

TEST_F(MainWindowSearchTest, MessageTextsThatLookLikeMarkupShowAsTheyAre) {
    shownWindow();
    const MessageBoxCloser closer;

    window().showMessage("<b>not bold</b> & <stats>", "Title", MessageIcon::None);

    ASSERT_EQ(closer.seen().size(), 1U);
    EXPECT_EQ(closer.seen()[0].text, QStringLiteral("<b>not bold</b> & <stats>"));
}

// The Connect, Send Data and data-arrival bindings of the real window. The window always
// connects to port 3412, so each test takes that port on 127.0.0.1, waiting while another test
// holds it.
class MainWindowSubmissionTest : public WindowTest {
protected:
    void SetUp() override {
        QElapsedTimer clock;
        clock.start();
        // Listening fails while another process holds the port, so it is tried again every 50 ms
        // for up to a minute. A failed ASSERT in SetUp keeps the test body from running.
        while (!server.listen(QHostAddress(QHostAddress::LocalHost), 3412)) {
            ASSERT_LT(clock.elapsed(), 60000) << "port 3412 stays taken";
            QTest::qWait(50);
        }
        // The window connects to the address in this field, so it must name the local server
        // before Connect is clicked.
        window().setText(TextField::txtip, "127.0.0.1");
    }

    /// Clicks Connect and waits until the server has the connection and the client is
    /// connected; the server's end of it.
    QTcpSocket* connectToServer() {
        QTest::mouseClick(&control<QPushButton>("cmdconnect"), Qt::LeftButton);
        // The two ends learn of the connection at different moments, so each is waited for.
        // Callers must check for a null result, and the returned socket belongs to the server, so
        // they must not delete it.
        if (!QTest::qWaitFor([this] { return server.hasPendingConnections(); }, 10000)) {
            ADD_FAILURE() << "the server never got the connection";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return window().tcpClient().State() == kStateConnected; }, 10000));
        return server.nextPendingConnection();
    }

    // Destroyed with the fixture, which frees the port for the next test.
    QTcpServer server;
};

TEST_F(MainWindowSubmissionTest, ConnectReachesTheServerAtPort3412AndDisablesItself) {
    shownWindow();

    ASSERT_NE(connectToServer(), nullptr);

    EXPECT_FALSE(control<QPushButton>("cmdconnect").isEnabled());
    EXPECT_TRUE(control<QPushButton>("cmdsend").isEnabled());
}

TEST_F(MainWindowSubmissionTest, SendDataSendsTheSubmissionAndPutsTheOriginCommentInThePage) {
    shownWindow();
    QTcpSocket* peer = connectToServer();
    ASSERT_NE(peer, nullptr);
    // The host name differs between machines, so it is asked of the client and not written out.
    const std::string origin = "<!---------- Recived from IP: 127.0.0.1 with Hostname: " +
                               window().tcpClient().LocalHostName() + " ---------->";
    // The fields are separated by "|~", and the page comes last with the origin comment in front
    // of it.
    const std::string expected = "Password7|~Game Alias7|~7|~" + origin + kInitialPage;

    QTest::mouseClick(&control<QPushButton>("cmdsend"), Qt::LeftButton);

    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // TCP may deliver the text in several pieces, so they are collected until the expected
            // length is there and compared as a whole afterwards.
            received += peer->readAll();
            return received.size() >= static_cast<qsizetype>(expected.size());
        },
        10000));
    EXPECT_EQ(received.toStdString(), expected);
    // The origin comment goes into the window's own page too, not only into the text sent.
    EXPECT_EQ(window().text(TextField::txthtmlinfo), origin + kInitialPage);
    EXPECT_FALSE(control<QPushButton>("cmdsend").isEnabled());
}

TEST_F(MainWindowSubmissionTest, DataFromTheServerIsAcknowledgedInAModalMessage) {
    shownWindow();
    QTcpSocket* peer = connectToServer();
    ASSERT_NE(peer, nullptr);
    const MessageBoxCloser closer;

    // The bytes leave only once the event loop runs, which the wait below sees to; the message
    // opens and is closed within that wait.
    peer->write("thanks");

    EXPECT_TRUE(QTest::qWaitFor([&] { return !closer.seen().empty(); }, 10000));
    const SeenMessage expected{QStringLiteral("Information Recieved"),
                               QStringLiteral("Information Recieved By Server"),
                               QMessageBox::NoIcon};
    // The message does not contain "thanks": its text is the same whatever the server sends.
    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{expected});
}

// This uses the search fixture because it needs no server, and so does not have to wait for port
// 3412.
TEST_F(MainWindowSearchTest, SendDataBeforeConnectShowsStateZeroAndChangesNothing) {
    shownWindow();
    const MessageBoxCloser closer;

    QTest::mouseClick(&control<QPushButton>("cmdsend"), Qt::LeftButton);

    const SeenMessage expected{QStringLiteral("WinSock is not ready to send data. State = 0"),
                               QStringLiteral("WinSock not ready"), QMessageBox::NoIcon};
    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{expected});
    // Both buttons stay enabled, so the user can still connect and then send.
    EXPECT_TRUE(control<QPushButton>("cmdconnect").isEnabled());
    EXPECT_TRUE(control<QPushButton>("cmdsend").isEnabled());
}

}  // namespace
}  // namespace zrk::testing
