/*
 * Tests the port against a fake device and a fake clock, so that failing writes, a full output
 * queue, read errors and a missing device can each be set up at will. SendCommand retries, while
 * WritePort makes one attempt but may first wait for the output queue to drain. The reader runs
 * alongside between Connect and Disconnect, so its effects are polled for. A failed write shows in
 * the port's comm error, trouble on the receiving side in the link error.
 */
#include "link/CommPort.h"
#include "link/LinkErrorFlag.h"

#include "RecordingPort.h"
#include "support/Eventually.h"
#include "support/FakeClock.h"
#include "support/FakeCommDevice.h"
#include "support/NamedCase.h"
#include "support/RecordedSystemBoxes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

namespace link_testing {
namespace {

using testing_support::CaseName;
using testing_support::Eventually;
using testing_support::FakeClock;
using testing_support::FakeCommDevice;
using testing_support::PrintTo;

class CommPortTest : public ::testing::Test {
protected:
    CommPortTest()
    {
        auto device = std::make_unique<FakeCommDevice>();
        // Kept to steer and inspect the device after its ownership has passed to the port.
        device_ = device.get();
        port_ = std::make_unique<RecordingPort>(std::move(device), clock_, linkError_);
    }

    void Connect() { ASSERT_TRUE(port_->Connect("/dev/fake", 38400)); }

    bool Write(const std::string& bytes)
    {
        // The bytes go out as given: unlike SendCommand, this way adds no line feed.
        return port_->WritePort(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false);
    }

    FakeClock clock_;
    rigcore::LinkErrorFlag linkError_;
    FakeCommDevice* device_ = nullptr;
    std::unique_ptr<RecordingPort> port_;
};

TEST_F(CommPortTest, CommandsEndWithALineFeedUntilTheFlagIsSet)
{
    Connect();
    ASSERT_TRUE(port_->SendCommand("H101", false));
    port_->SetNoLineFeed(true);
    ASSERT_TRUE(port_->SendCommand("K00433920000050200", false));
    // The flag counts for each command as it is sent, so clearing it brings the line feed back.
    port_->SetNoLineFeed(false);
    ASSERT_TRUE(port_->SendCommand("H100", false));

    EXPECT_EQ(device_->Writes(), (std::vector<std::string>{"H101\n", "K00433920000050200", "H100\n"}));
}

struct AttemptCase {
    const char* name;
    // The number of writes that fail in a row before the device works again.
    int failingWrites;
    bool sent;
    int writes;
    // The pauses add up: a second attempt costs 20 ms and a third 40 ms more, which gives 0, 20 or
    // 60.
    uint32_t pausedMs;
};

class SendCommandAttempts : public CommPortTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(SendCommandAttempts, TriesThreeTimesWithPausesAfterTheSecondAndThird)
{
    const AttemptCase& c = GetParam();
    Connect();
    device_->FailWrites(c.failingWrites);
    const uint32_t start = clock_.TickCount();

    EXPECT_EQ(port_->SendCommand("H1?", false), c.sent);
    EXPECT_EQ(device_->WriteCalls(), c.writes);
    EXPECT_EQ(clock_.TickCount() - start, c.pausedMs);
    // The comm error tells that some attempt failed, not that the command was lost: after one
    // failure and a good second write it is still 1.
    EXPECT_EQ(port_->GetCommError(), c.failingWrites > 0 ? 1 : 0);
}

// The last two rows both make three writes and pause 60 ms; they differ only in whether the third
// write succeeds, because there is no fourth.
INSTANTIATE_TEST_SUITE_P(All, SendCommandAttempts,
                         ::testing::Values(AttemptCase{"FirstAttempt", 0, true, 1, 0},
                                           AttemptCase{"SecondAttemptStillPauses", 1, true, 2, 20},
                                           AttemptCase{"ThirdAttempt", 2, true, 3, 60},
                                           AttemptCase{"AllFail", 3, false, 3, 60}),
                         CaseName());

TEST_F(CommPortTest, SendCommandOnAClosedPortFailsAfterThreeAttempts)
{
    const uint32_t start = clock_.TickCount();
    EXPECT_FALSE(port_->SendCommand("H101", true));
    EXPECT_EQ(clock_.TickCount() - start, 60u);
    // The attempts and their pauses, 20 + 40 ms, take place on a closed port too, but none of them
    // reaches the device.
    EXPECT_EQ(device_->WriteCalls(), 0);
}

TEST_F(CommPortTest, AFullOutputQueueFailsTheWriteAfterItsDeadline)
{
    Connect();
    // The lowest count that holds a write back; with 399 further down the same write goes out.
    device_->SetOutQueue(400);
    const uint32_t start = clock_.TickCount();
    EXPECT_FALSE(Write("J4000"));
    EXPECT_GE(clock_.TickCount() - start, 400u) << "waited for the queue to drain";
    EXPECT_LE(clock_.TickCount() - start, 2000u) << "but not without bound";
    EXPECT_EQ(device_->WriteCalls(), 0);

    device_->SetOutQueue(399);
    EXPECT_TRUE(Write("J4000"));
    EXPECT_EQ(device_->Writes(), std::vector<std::string>{"J4000"});
}

// The driver's queue holds only what the port wrote and drains meanwhile:
// the port asks for it again only once the bytes written since the last
// answer could have filled it to the gate, and still waits then.
TEST_F(CommPortTest, TheQueueIsAskedForAgainOnceTheBytesWrittenCouldFillIt)
{
    Connect();
    // Before the 80th command 79 x 5 = 395 bytes have been written, still below the gate of 400,
    // so the first answer serves all 80. The next command finds 400 written and has to ask again.
    for (int command = 0; command < 80; ++command)
        ASSERT_TRUE(Write("J4000"));
    EXPECT_EQ(device_->OutQueueLooks(), 1) << "400 bytes written since the first answer";

    device_->SetOutQueue(400);
    EXPECT_FALSE(Write("J4000"));
    // Still 80: the refused command ended while waiting for the queue and never got to the device.
    EXPECT_EQ(device_->WriteCalls(), 80);
    device_->SetOutQueue(0);
    EXPECT_TRUE(Write("J4000"));
}

TEST_F(CommPortTest, AFailedWriteIsAFailureAndSetsTheCommError)
{
    Connect();
    device_->FailWrites(1);
    EXPECT_FALSE(Write("J4000"));
    EXPECT_EQ(port_->GetCommError(), 1);
    port_->ClearCommError();
    EXPECT_EQ(port_->GetCommError(), 0);
}

TEST_F(CommPortTest, AWriteLongerThanAnyBufferGoesOutWhole)
{
    Connect();
    const std::string frame(5000, 'x');
    EXPECT_TRUE(Write(frame));
    // The list must hold a single entry, so a frame split over two writes would fail as well.
    EXPECT_EQ(device_->Writes(), std::vector<std::string>{frame});
}

TEST_F(CommPortTest, ReceivedBytesReachOnReceiveInChunksOfAtMost128)
{
    Connect();
    std::string bytes;
    // The running alphabet makes a lost or swapped chunk visible; 300 bytes need at least three
    // chunks of up to 128.
    for (int i = 0; i < 300; ++i)
        bytes += static_cast<char>('A' + i % 26);
    device_->Feed(bytes);

    ASSERT_TRUE(port_->WaitForBytes(bytes.size(), 5000));
    EXPECT_EQ(port_->Received(), bytes);
    for (const RecordingPort::Chunk& chunk : port_->Chunks())
        EXPECT_LE(chunk.bytes.size(), rigcore::CommPort::kReadChunk);
}

TEST_F(CommPortTest, AReadErrorSetsTheLinkErrorAndTheReaderBacksOff)
{
    Connect();
    device_->FailReads();
    ASSERT_TRUE(Eventually([&] { return linkError_.Value() == 1; }));

    // Counted only after the error has shown, when the reader is already in its failing reads.
    const int readsBefore = device_->ReadCalls();
    platform::SleepMs(200);
    // Resting 10 ms after each failure makes about 20; a spinning reader
    // makes many thousands.
    EXPECT_LT(device_->ReadCalls() - readsBefore, 100);
}

TEST_F(CommPortTest, AVanishedDeviceSetsTheLinkError)
{
    Connect();
    device_->Vanish();
    EXPECT_TRUE(Eventually([&] { return linkError_.Value() == 1; }));
}

TEST_F(CommPortTest, ClosingThePortOnPurposeIsNoLinkError)
{
    Connect();
    // Without this the port might be closed before the reader has begun to wait, and stopping a
    // waiting reader would go untested.
    ASSERT_TRUE(Eventually([&] { return device_->WaitCalls() > 0; })) << "the reader runs";
    port_->Disconnect();

    EXPECT_FALSE(port_->IsOpen());
    EXPECT_FALSE(device_->IsOpen());
    EXPECT_FALSE(port_->Running());
    EXPECT_EQ(linkError_.Value(), 0);
    EXPECT_FALSE(Write("J4000")) << "a closed port writes nothing";
}

TEST_F(CommPortTest, ADeviceThatWillNotOpenIsReportedAndLeavesThePortClosed)
{
    // Has to exist before Connect, because the failed open shows a box that this object must
    // record.
    const testing_support::RecordedSystemBoxes boxes;
    device_->FailOpen(ENOENT);
    EXPECT_FALSE(port_->Connect("/dev/missing", 38400));

    EXPECT_FALSE(port_->IsOpen());
    EXPECT_FALSE(port_->Running());
    ASSERT_EQ(port_->CommErrors().size(), 1u);
    EXPECT_EQ(port_->CommErrors()[0].context, " COM Error ");
    // The device's error number is passed on unchanged.
    EXPECT_EQ(port_->CommErrors()[0].code, ENOENT);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, " COM Port Error    ");
    EXPECT_EQ(boxes.Shown()[0].caption, "ZN-DYXKest/Vora");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::SystemBoxIcon::Error);
}

} // namespace
} // namespace link_testing
