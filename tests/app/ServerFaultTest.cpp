// The real window against servers on 127.0.0.1 that misbehave: one that closes at once, one
// that floods the window with data, one that never reads, and connections that cannot be made.
//
// Connect runs as its button runs it, but at the port of the test's own server rather than
// 3412, so that these tests never wait for one another; Send Data is clicked, and the
// acknowledgements are the window's real modal boxes.
#include "app/frmClient.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/ConnectCommand.h"
#include "net/QtTcpClient.h"
#include "tests/app/MessageBoxCloser.h"
#include "tests/app/WindowFixture.h"
#include "tests/net/FaultServer.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

using zrk::testing::PrintTo;

/// The most any wait of these tests may take; far above what a loopback connection needs.
constexpr int kDeadlineMs = 30000;

SeenMessage NotReady(const char* state) {
    return {
        QStringLiteral("WinSock is not ready to send data. State = ") + QString::fromLatin1(state),
        QStringLiteral("WinSock not ready"), QMessageBox::NoIcon};
}

const SeenMessage kError{
    QStringLiteral("WinSock encountered an error. Please re-connect to server"),
    QStringLiteral("WinSock Error"), QMessageBox::NoIcon};

/// The message boxes on the screen now.
std::vector<QMessageBox*> OpenBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

/// Watches the message boxes from a timer, as a user who reads each for a moment before
/// pressing OK: notes how many are on the screen at once and what the client holds for
/// GetData while one is, and closes each box once it has been open for a while.
class BoxWatcher {
public:
    /// How long each box stays open.
    static constexpr int kOpenMs = 20;

    explicit BoxWatcher(const QtTcpClient& client) : m_client(client) {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { look(); });
        m_timer.start();
    }

    /// The boxes shown so far.
    int boxesShown() const { return m_boxesShown; }
    /// The most boxes that were on the screen at once.
    std::size_t mostOpenAtOnce() const { return m_mostOpen; }
    /// The most bytes waiting for GetData while a box was on the screen.
    std::size_t mostWaiting() const { return m_mostWaiting; }

private:
    void look() {
        const std::vector<QMessageBox*> boxes = OpenBoxes();
        m_mostOpen = std::max(m_mostOpen, boxes.size());
        if (boxes.empty()) {
            return;
        }
        m_mostWaiting = std::max(m_mostWaiting, m_client.waitingBytes());
        QMessageBox* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (box != m_current) {
            m_current = box;
            ++m_boxesShown;
            m_openFor.start();
        } else if (m_openFor.elapsed() >= kOpenMs) {
            box->button(QMessageBox::Ok)->click();
        }
    }

    const QtTcpClient& m_client;
    QTimer m_timer;
    QPointer<QMessageBox> m_current;
    QElapsedTimer m_openFor;
    int m_boxesShown = 0;
    std::size_t m_mostOpen = 0;
    std::size_t m_mostWaiting = 0;
};

class ServerFaultTest : public WindowTest {
protected:
    /// The window's TCP client.
    QtTcpClient& client() { return dynamic_cast<QtTcpClient&>(window().tcpClient()); }

    /// Types `host` into txtip and runs Connect as its button does, at `port`.
    void connectTo(const std::string& host, int port) {
        window().setText(TextField::txtip, host);
        zrk::cmdConnect_Click(window(), ConnectOptions{.port = port});
    }

    /// Runs the event loop until the client's state is `state`; whether it got there.
    bool waitForState(int state) {
        return QTest::qWaitFor([&] { return client().State() == state; }, kDeadlineMs);
    }

    QPushButton& button(const char* name) { return control<QPushButton>(name); }
    void click(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
};

TEST_F(ServerFaultTest, AServerThatClosesAtOnceLeavesStateEightAndOnlyTheFirstMessage) {
    const FaultServer server(ServerFault::CloseAtOnce);
    shownWindow();
    connectTo("127.0.0.1", server.port());
    ASSERT_TRUE(waitForState(kStateClosing)) << "state " << client().State();
    const MessageBoxCloser closer;

    click("cmdsend");

    EXPECT_EQ(closer.seen(), std::vector<SeenMessage>{NotReady("8")});
    EXPECT_EQ(client().State(), kStateClosing);
    EXPECT_TRUE(button("cmdsend").isEnabled());
    // Connect stays disabled for the rest of the run: a click on it reaches no server.
    EXPECT_FALSE(button("cmdconnect").isEnabled());
    click("cmdconnect");
    click("cmdsend");
    EXPECT_EQ(closer.seen(), (std::vector<SeenMessage>{NotReady("8"), NotReady("8")}));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ServerFaultTest, AFloodOfFiftyMegabytesKeepsTheWindowResponsiveAndShowsOneBoxAtATime) {
    constexpr std::int64_t kFloodBytes = 50 * 1024 * 1024;
    const FaultServer server(ServerFault::Flood, kFloodBytes);
    shownWindow();
    const BoxWatcher watcher(client());
    // A zero-time timer posted while the flood comes in fires while it still comes in: the
    // flood does not starve the event loop.
    bool probePosted = false;
    std::int64_t arrivedWhenProbeFired = -1;
    QTimer poster;
    QObject::connect(&poster, &QTimer::timeout, &poster, [&] {
        if (!probePosted && client().bytesArrived() > 0) {
            probePosted = true;
            QTimer::singleShot(0, &poster,
                               [&] { arrivedWhenProbeFired = client().bytesArrived(); });
        }
    });
    poster.start(1);

    connectTo("127.0.0.1", server.port());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return client().bytesArrived() == kFloodBytes && client().waitingBytes() == 0 &&
                   OpenBoxes().empty();
        },
        kDeadlineMs))
        << client().bytesArrived() << " bytes arrived";
    EXPECT_EQ(watcher.mostOpenAtOnce(), 1U);
    // Data that came while a box was open raised one more event once it was closed.
    EXPECT_GE(watcher.boxesShown(), 2);
    EXPECT_LE(watcher.mostWaiting(), QtTcpClient::kWaitingLimit);
    EXPECT_GT(arrivedWhenProbeFired, 0);
    EXPECT_LT(arrivedWhenProbeFired, kFloodBytes) << "the timer fired only after the flood";
    EXPECT_EQ(client().State(), kStateConnected);

    // The window is still the user's: Send Data submits the page on the same connection.
    click("cmdsend");
    EXPECT_FALSE(button("cmdsend").isEnabled());
    const auto submission =
        static_cast<std::int64_t>(std::string("Password7|~Game Alias7|~7|~").size() +
                                  window().text(TextField::txthtmlinfo).size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.receivedBytes() == submission; }, kDeadlineMs))
        << server.receivedBytes() << " of " << submission << " bytes received";
}

TEST_F(ServerFaultTest, ATwentyMegabytePageToAServerThatNeverReadsDoesNotHoldTheWindow) {
    const FaultServer server(ServerFault::ReadNothing);
    std::string page;
    while (page.size() < 20 * 1024 * 1024) {
        page += "<tr><td>a row of the page</td><td class=n> 12</td></tr>\r\n";
    }
    window().setText(TextField::txthtmlinfo, page);
    shownWindow();
    connectTo("127.0.0.1", server.port());
    ASSERT_TRUE(waitForState(kStateConnected)) << "state " << client().State();
    const MessageBoxCloser closer;

    window().cmdsend_Click();

    // The command has returned with the page still waiting to go out, and the window's event
    // loop runs on while it waits.
    EXPECT_FALSE(button("cmdsend").isEnabled());
    EXPECT_GT(client().bytesToWrite(), 0);
    bool fired = false;
    QTimer::singleShot(0, &window(), [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, kDeadlineMs));
    EXPECT_GT(client().bytesToWrite(), 0) << "the server took the page after all";
    EXPECT_EQ(client().State(), kStateConnected);
    EXPECT_TRUE(closer.seen().empty());
}

struct FailedConnectionCase {
    const char* name;
    std::string host;
};

class FailedConnectionTest : public ServerFaultTest,
                             public ::testing::WithParamInterface<FailedConnectionCase> {};

TEST_P(FailedConnectionTest, SendDataTakesTheErrorPathAndEnablesBothButtons) {
    const FaultServer server(ServerFault::Refuse);
    shownWindow();
    connectTo(GetParam().host, server.port());
    ASSERT_TRUE(waitForState(kStateError)) << "state " << client().State();
    EXPECT_FALSE(button("cmdconnect").isEnabled());
    const MessageBoxCloser closer;

    click("cmdsend");

    EXPECT_EQ(closer.seen(), (std::vector<SeenMessage>{NotReady("9"), kError}));
    EXPECT_TRUE(button("cmdconnect").isEnabled());
    EXPECT_TRUE(button("cmdsend").isEnabled());
    EXPECT_EQ(client().State(), kStateClosed);
}

const FailedConnectionCase kFailedConnectionCases[] = {
    {"a port where nothing listens refuses the connection", "127.0.0.1"},
    {"an address that does not resolve", "host.invalid"},
};

INSTANTIATE_TEST_SUITE_P(Connections, FailedConnectionTest,
                         ::testing::ValuesIn(kFailedConnectionCases), RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
