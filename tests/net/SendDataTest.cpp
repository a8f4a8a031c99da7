// What goes out on the wire: the pieces of SendData in call order, with nothing added.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/net/ClientFixture.h"
#include "tests/net/EventLoop.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

using namespace std::string_literals;

/// The position of the first byte where `a` and `b` differ, or npos when they are equal; a
/// test of megabytes reports this instead of printing both texts.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return i;
        }
    }
    return a.size() == b.size() ? std::string::npos : common;
}

/// `size` bytes in which the same run of bytes does not come back for a long way, so that a
/// piece lost, repeated or moved shows.
std::string PatternText(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>((i * 7 + i / 251) % 256);
    }
    return text;
}

class SendDataTest : public ClientFixture {
protected:
    /// Closes the client once everything is written and waits until the server has seen the end
    /// of the stream, so that nothing sent can still be on its way.
    void FinishStream() {
        ASSERT_TRUE(SpinUntil([&] { return client.bytesToWrite() == 0; }));
        client.Close();
        ASSERT_TRUE(server.waitForPeerClosed());
    }
};

struct PiecesCase {
    const char* name;
    std::vector<std::string> pieces;
};

const PiecesCase kPiecesCases[] = {
    {"the seven pieces of a submission follow each other directly",
     {"secret", "7|~", "Kestrel", "7|~", "<tr><td>Kestrel</td></tr>", "7|~",
      "<!---------- Recived from IP: 127.0.0.1 ---------->page"}},
    {"empty pieces add nothing between their neighbours",
     {"", "7|~", "", "7|~", "", "7|~", "page"}},
    {"UTF-8 letters go out byte for byte",
     {"p\xC3\xA4ss", "7|~", "\xE2\x82\xAC\xF0\x9F\x98\x80", "7|~", "Zo\xC3\xAB"}},
    {"a separator inside a piece goes out unchanged", {"a7|~b", "7|~", "7|~7|~"}},
    {"line ends, tabs and NUL bytes go out as they are", {"a\r\nb\n", "\t"s, "x\0y"s, "\r"}},
};
using testing::PrintTo;

class SendPiecesTest : public SendDataTest, public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(SendPiecesTest, ArriveInCallOrderWithNothingAdded) {
    ConnectToServer();
    std::string expected;
    for (const std::string& piece : GetParam().pieces) {
        client.SendData(piece);
        expected += piece;
    }

    FinishStream();

    EXPECT_EQ(server.received(), expected);
}

INSTANTIATE_TEST_SUITE_P(Pieces, SendPiecesTest, ::testing::ValuesIn(kPiecesCases),
                         RowNameOfParam());

TEST_F(SendDataTest, ALargePageToASlowReaderArrivesWholeAndInOrderWithoutHoldingTheCaller) {
    ConnectToServer();
    server.holdReading();
    const std::string page = PatternText(20 * 1024 * 1024);
    const std::string expected = "secret7|~" + page;

    client.SendData("secret");
    client.SendData("7|~");
    client.SendData(page);

    // Every byte is still queued: the calls returned without writing anything themselves.
    EXPECT_EQ(client.bytesToWrite(), static_cast<std::int64_t>(expected.size()));
    // The system takes what its buffers hold; the rest waits for the reader, and the connection
    // stays up meanwhile.
    EXPECT_TRUE(SpinUntil(
        [&] { return client.bytesToWrite() < static_cast<std::int64_t>(expected.size()); }));
    EXPECT_GT(client.bytesToWrite(), 0);
    EXPECT_EQ(client.State(), kStateConnected);
    server.resumeReading();
    ASSERT_TRUE(server.waitForReceived(expected.size()));
    FinishStream();

    EXPECT_EQ(server.received().size(), expected.size());
    EXPECT_EQ(FirstDifference(server.received(), expected), std::string::npos);
}

TEST_F(SendDataTest, DataSentWithoutAnOpenConnectionIsDropped) {
    client.SendData("before connect");
    StartConnection("", 3412);
    client.SendData("after a failed connect");

    ConnectToServer();
    client.SendData("sent");
    FinishStream();

    EXPECT_EQ(server.received(), "sent");
}

}  // namespace
}  // namespace zrk::testing
