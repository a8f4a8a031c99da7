// Exit ends the program at once: the connection is closed, nothing is saved and no event that
// was already waiting runs.
#include "app/frmClient.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "tests/app/WindowFixture.h"

namespace zrk::testing {
namespace {

class ExitTest : public WindowTest {
protected:
    void SetUp() override {
        // The program under test goes on in a child process, forked as it stands: it sees
        // this folder and this window.
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    /// Chooses Exit from inside the event loop, with a marker file written by an event that
    /// is already waiting when Exit runs.
    void exitFromTheEventLoop() {
        QTimer::singleShot(0, &window(), [this] {
            window().findChild<QAction*>(QStringLiteral("Menu_Exit"))->trigger();
        });
        QTimer::singleShot(0, &window(), [this] { folder.write("late-event.txt", "ran"); });
        QApplication::exec();
        std::exit(3);  // Exit returned to the event loop
    }
};

TEST_F(ExitTest, ExitEndsTheProgramAtOnceWithoutSavingChangedFields) {
    shownWindow();
    window().setText(TextField::txtfile, "changed.txt");
    window().setText(TextField::txthtmlinfo, "a page typed since the last search <stats>\r\n");

    EXPECT_EXIT(exitFromTheEventLoop(), ::testing::ExitedWithCode(0), "");

    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FileInfo.zrk"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "late-event.txt"));
}

TEST_F(ExitTest, ExitLeavesAnExistingSettingsFileAsItWas) {
    const std::string saved = "\"log.txt\",\"row.html\",\"Kestrel\",\"<stats>\r\n\"\r\n";
    folder.write("FileInfo.zrk", saved);
    shownWindow();
    window().setText(TextField::txtalias, "Someone Else");

    EXPECT_EXIT(exitFromTheEventLoop(), ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(folder.read("FileInfo.zrk"), saved);
}

TEST_F(ExitTest, ExitWithAnOpenConnectionEndsTheProgramJustTheSame) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost)));
    shownWindow();
    TcpClient& client = window().tcpClient();
    client.setRemoteHost("127.0.0.1");
    client.setRemotePort(server.serverPort());
    client.Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.State() == kStateConnected; }, 10000));

    EXPECT_EXIT(exitFromTheEventLoop(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zrk::testing
