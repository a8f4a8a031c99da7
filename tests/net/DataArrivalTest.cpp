// The DataArrival notification: one per arrival, never nested, and bounded memory for a flood.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/net/ClientFixture.h"
#include "tests/net/EventLoop.h"

namespace zrk::testing {
namespace {

using namespace std::chrono_literals;

/// 50 MiB that the server sends in pieces of 64 KiB.
constexpr std::size_t kFloodPiece = 64 * 1024;
constexpr std::size_t kFloodPieces = 800;
// 65,536 times 800 is 52,428,800 bytes. That also fits in 32 bits, which the casts of event totals
// further down rely on.
constexpr std::int64_t kFloodBytes = kFloodPiece * kFloodPieces;

class DataArrivalTest : public ClientFixture {
protected:
    /// Has the server send the flood.
    void SendFlood() {
        const std::string piece(kFloodPiece, 'z');
        for (std::size_t i = 0; i < kFloodPieces; ++i) {
            server.send(piece);
        }
    }

    /// Whether the event loop raises no further event while it runs for a short while;
    /// `eventCount` tells how many the handler has seen.
    static bool NoFurtherEvent(const std::function<std::size_t()>& eventCount) {
        // The count is taken once, before waiting, and the condition compares later counts with
        // it. The result is true when 200 ms pass without a change.
        const std::size_t count = eventCount();
        return !SpinUntil([&] { return eventCount() != count; }, 200ms);
    }
};

TEST_F(DataArrivalTest, TwoSeparateServerWritesRaiseTwoEventsWithTheirData) {
    std::vector<std::pair<std::int32_t, std::string>> events;
    client.setDataArrivalHandler(
        [&](std::int32_t bytesTotal) { events.emplace_back(bytesTotal, client.GetData()); });
    // The handler is set before the connection exists, so no arrival can come ahead of it.
    ConnectToServer();

    server.send("first");
    // Waiting for the first event keeps the writes apart; sent back to back, TCP could deliver
    // both as one arrival.
    ASSERT_TRUE(SpinUntil([&] { return events.size() == 1; }));
    server.send("second\xC3\xA9");
    ASSERT_TRUE(SpinUntil([&] { return events.size() == 2; }));

    // The total counts bytes, not letters: six for "second" and two for the UTF-8 letter behind it
    // make 8.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {{5, "first"},
                                                                        {8, "second\xC3\xA9"}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(NoFurtherEvent([&] { return events.size(); }));
}

TEST_F(DataArrivalTest, DataSentJustBeforeTheServerClosesStillRaisesTheEvent) {
    std::vector<std::string> data;
    client.setDataArrivalHandler([&](std::int32_t) { data.push_back(client.GetData()); });
    ConnectToServer();

    server.send("bye");
    server.closePeer();

    // Both conditions are awaited together, so the case does not depend on whether the event or
    // the change of state comes first.
    EXPECT_TRUE(SpinUntil([&] { return !data.empty() && client.State() == kStateClosing; }));
    EXPECT_EQ(data, std::vector<std::string>{"bye"});
}

TEST_F(DataArrivalTest, AHandlerInANestedEventLoopIsNotReenteredAndTheNextEventFollowsIt) {
    const std::string more = "more data";
    std::vector<std::string> calls;
    std::vector<std::int32_t> totals;
    int depth = 0;
    int deepest = 0;
    client.setDataArrivalHandler([&](std::int32_t bytesTotal) {
        // The depth goes up on entry and down on leaving, so a call made inside another would
        // record 2.
        deepest = std::max(deepest, ++depth);
        calls.push_back("enter");
        totals.push_back(bytesTotal);
        client.GetData();
        if (totals.size() == 1) {
            // Like a modal message box: the event loop runs on while the server sends more, and
            // the client reads each piece.
            for (int i = 1; i <= 3; ++i) {
                // Each piece is awaited before the next is sent. With nine bytes a piece, the
                // arrived count goes from 5 to 14, 23 and 32.
                server.send(more);
                const auto arrived = static_cast<std::int64_t>(5 + i * more.size());
                EXPECT_TRUE(SpinUntil([&] { return client.bytesArrived() == arrived; }));
            }
        }
        calls.push_back("leave");
        --depth;
    });
    ConnectToServer();

    server.send("first");

    ASSERT_TRUE(SpinUntil([&] { return totals.size() == 2; }));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
    // The three pieces that came during the first call are reported by one later event with 27
    // bytes, not by three events.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{5, static_cast<std::int32_t>(3 * more.size())}));
    EXPECT_TRUE(NoFurtherEvent([&] { return totals.size(); }));
}

TEST_F(DataArrivalTest, AFloodFetchedAtEachEventArrivesWholeInBoundedPieces) {
    std::int64_t total = 0;
    std::size_t largestFetch = 0;
    client.setDataArrivalHandler([&](std::int32_t bytesTotal) {
        total += bytesTotal;
        // The largest single fetch is kept, to be compared with the limit after the flood is over.
        largestFetch = std::max(largestFetch, client.GetData().size());
    });
    ConnectToServer();

    SendFlood();

    // The totals of the events have to add up to exactly the bytes sent, so a lost or twice
    // reported piece would make this wait fail.
    ASSERT_TRUE(SpinUntil([&] { return total == kFloodBytes; })) << total << " bytes";
    EXPECT_EQ(client.bytesArrived(), kFloodBytes);
    EXPECT_LE(largestFetch, QtTcpClient::kWaitingLimit);
    EXPECT_GT(largestFetch, 0u);
}

TEST_F(DataArrivalTest, AFloodDuringANestedEventLoopKeepsTheWaitingDataBounded) {
    std::vector<std::int32_t> totals;
    std::vector<std::size_t> fetched;
    std::size_t mostWaiting = 0;
    client.setDataArrivalHandler([&](std::int32_t bytesTotal) {
        totals.push_back(bytesTotal);
        fetched.push_back(client.GetData().size());
        if (totals.size() == 1) {
            // A message box stays open while the whole flood comes in.
            SendFlood();
            // The waiting amount is sampled each time the condition is checked, because its peak
            // would be over by the end of the flood. The extra 1 is the "!" that raised the first
            // event.
            EXPECT_TRUE(SpinUntil([&] {
                mostWaiting = std::max(mostWaiting, client.waitingBytes());
                return client.bytesArrived() == 1 + kFloodBytes;
            }));
        }
    });
    ConnectToServer();

    server.send("!");

    ASSERT_TRUE(SpinUntil([&] { return totals.size() == 2; }));
    // The second event reports all bytes that arrived since the first, even those that were not
    // kept.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{1, static_cast<std::int32_t>(kFloodBytes)}));
    // The fetch gives no more than the limit. A handler that blocks during a flood therefore
    // cannot take the reported total for the size of the data it gets.
    EXPECT_EQ(fetched, (std::vector<std::size_t>{1, QtTcpClient::kWaitingLimit}));
    EXPECT_LE(mostWaiting, QtTcpClient::kWaitingLimit);
    EXPECT_EQ(client.waitingBytes(), 0u);
}

}  // namespace
}  // namespace zrk::testing
