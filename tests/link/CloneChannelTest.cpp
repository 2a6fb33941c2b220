/*
 * Drives the clone channel on a link whose passes the tests trigger themselves: Send only queues
 * bytes, and Pass lets them out and returns what was written. Received bytes enter through the
 * device's Feed and are fetched with Read. CommOpen has to come first, since a closed channel
 * queues nothing. Reception runs alongside the test, so its results are polled for with
 * Eventually.
 */
#include "link/CloneChannel.h"

#include "LinkFixture.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_testing {
namespace {

using rigcore::CloneChannel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Eventually;
using Bytes = std::vector<uint8_t>;

const std::string kFrameText = "\xFE\xFE\xEE\xEF\xE0\x01\xFD";

// The clone channel on the link of a powered receiver; the scheduler's
// passes are run by hand.
class CloneChannelTest : public LinkTest {
protected:
    Bytes Read()
    {
        Bytes bytes(64);
        // One call delivers 64 bytes at most, and the returned count trims the vector.
        bytes.resize(channel_.Read(bytes));
        return bytes;
    }

    CloneChannel channel_{*link_};
};

TEST_F(CloneChannelTest, QueuedBytesLeaveWithTheNextPassInOneWriteAlsoInCloneMode)
{
    ASSERT_TRUE(channel_.CommOpen());
    channel_.Start();
    const std::string frame(3000, '\x5A'); // more than one write of a command
    channel_.Send({reinterpret_cast<const uint8_t*>(frame.data()), frame.size()});
    EXPECT_GE(channel_.TxBufferCount(), 3000);

    EXPECT_THAT(Pass(), ElementsAre(frame));
    EXPECT_EQ(channel_.TxBufferCount(), 0);
}

TEST_F(CloneChannelTest, WhileTheChannelIsClosedNothingIsQueued)
{
    channel_.Send(Bytes(10, 1));
    EXPECT_EQ(channel_.TxBufferCount(), 0);
    EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(CloneChannelTest, AHandOverThatDoesNotFitIsRefusedAndRaisesTheCommError)
{
    ASSERT_TRUE(channel_.CommOpen());
    channel_.Send(Bytes(8000, 1));
    // The 200 bytes no longer fit behind the 8000; refusing them leaves the queued block intact,
    // so the pass writes exactly that one.
    channel_.Send(Bytes(200, 2));
    EXPECT_EQ(channel_.CommError(), 1);

    const Commands sent = Pass();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), std::string(8000, '\x01'));
}

TEST_F(CloneChannelTest, AFailedFlushDropsTheBytesAndSetsTheLinkError)
{
    ASSERT_TRUE(channel_.CommOpen());
    channel_.Send(Bytes(10, 1));
    // One failing write is enough, because a flush is not repeated: the queue is dropped and the
    // second pass finds nothing.
    device_->FailWrites(1);
    Pass();
    EXPECT_EQ(state_.LinkError().Value(), 1);
    EXPECT_EQ(channel_.TxBufferCount(), 0);
    EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(CloneChannelTest, OpeningAndClosingEmptyBothWaysAndClearTheCommError)
{
    ASSERT_TRUE(channel_.CommOpen());
    device_->Feed(kFrameText + "I001");
    // The status text was fed behind the frame, so once it has taken effect the frame's bytes have
    // arrived too and closing has something to discard.
    ASSERT_TRUE(Eventually([&] { return state_.Status(rigcore::Rx::Main).busy == 1; }));
    channel_.Send(Bytes(10, 1));
    link_->Port().SetCommError();

    ASSERT_TRUE(channel_.CommClose());
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_EQ(channel_.TxBufferCount(), 0);
    EXPECT_EQ(channel_.CommError(), 0);
    EXPECT_FALSE(link_->Port().CloneChannelOpen());
}

TEST_F(CloneChannelTest, ReceivedFramesAreReadBack)
{
    ASSERT_TRUE(channel_.CommOpen());
    device_->Feed(kFrameText);
    Bytes frame;
    // The frame may arrive in pieces, so each poll appends what it got.
    ASSERT_TRUE(Eventually([&] {
        const Bytes more = Read();
        frame.insert(frame.end(), more.begin(), more.end());
        return frame.size() >= kFrameText.size();
    }));
    EXPECT_EQ(std::string(frame.begin(), frame.end()), kFrameText);
}

TEST_F(CloneChannelTest, WhileThePortIsClosedTheChannelNeitherOpensNorCloses)
{
    link_->Port().Disconnect();
    EXPECT_FALSE(channel_.CommOpen());
    EXPECT_FALSE(link_->Port().CloneChannelOpen());

    link_->Port().SetCloneChannelOpen(true);
    EXPECT_FALSE(channel_.CommClose());
    EXPECT_TRUE(link_->Port().CloneChannelOpen()) << "the flag stays as it was";
}

} // namespace
} // namespace link_testing
