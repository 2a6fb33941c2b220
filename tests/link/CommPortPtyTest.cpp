/*
 * Runs the port with the system's serial device on a pseudo-terminal, so that real writes, reads
 * and waits take part. CountingDevice passes the port's calls on unchanged and counts the waits,
 * which tells a sleeping reader from a spinning one. Time is measured in two ways: pauses between
 * send attempts on the fake clock, delays of the reader on the platform's tick count.
 */
#include "link/CommPort.h"
#include "link/LinkErrorFlag.h"
#include "link/SystemSerialDevice.h"
#include "platform/Clock.h"

#include "PseudoTerminal.h"
#include "RecordingPort.h"
#include "support/Eventually.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace link_testing {
namespace {

using testing_support::Eventually;

// The system's serial device, counting the reader's waits.
class CountingDevice final : public rigcore::SerialDevice {
public:
    bool Open(const std::string& devicePath, uint32_t baud) override { return device_.Open(devicePath, baud); }
    void Close() override { device_.Close(); }
    WaitResult Wait(const platform::StopToken& stop, std::optional<uint32_t> quietMs) override
    {
        // Counted on entry, so a reader still blocked in its first wait already shows as 1.
        ++waits_;
        return device_.Wait(stop, quietMs);
    }
    int Read(uint8_t* data, size_t max) override { return device_.Read(data, max); }
    bool Write(const uint8_t* data, size_t length, uint32_t deadlineMs) override
    {
        return device_.Write(data, length, deadlineMs);
    }
    int OutQueueCount() const override { return device_.OutQueueCount(); }
    int LastError() const override { return device_.LastError(); }

    int Waits() const { return waits_; }

private:
    rigcore::SystemSerialDevice device_;
    // Atomic because the reader counts on its own thread while the test looks at the number.
    std::atomic<int> waits_{0};
};

// A port on a pseudo-terminal; the test plays the receiver at the far end.
// Pauses between attempts run on a fake clock, so that their length shows.
class CommPortPtyTest : public ::testing::Test {
protected:
    CommPortPtyTest()
    {
        auto device = std::make_unique<CountingDevice>();
        // Taken before the move hands the device to the port; the pointer may be used only while
        // the port keeps the device.
        device_ = device.get();
        port_ = std::make_unique<RecordingPort>(std::move(device), clock_, linkError_);
    }

    void Connect() { ASSERT_TRUE(port_->Connect(far_.Path(), 38400)); }

    PseudoTerminal far_;
    testing_support::FakeClock clock_;
    rigcore::LinkErrorFlag linkError_;
    CountingDevice* device_ = nullptr;
    // Declared last and therefore destroyed first, so that the port is gone before the terminal,
    // the clock and the error flag it uses.
    std::unique_ptr<RecordingPort> port_;
};

TEST_F(CommPortPtyTest, CommandsCarryALineFeedUntilTheNoLineFeedFlag)
{
    Connect();
    ASSERT_TRUE(port_->SendCommand("H101", true));
    ASSERT_TRUE(port_->SendCommand("H1?", true));
    // Nine bytes are the two commands with a line feed each, 5 + 4.
    EXPECT_EQ(far_.Receive(9, 5000), "H101\nH1?\n");

    port_->SetNoLineFeed(true);
    ASSERT_TRUE(port_->SendCommand("K00433920000050200", false));
    ASSERT_TRUE(port_->SendCommand("J40C8", false));
    // The commands have 18 and 5 characters, 23 together; the short second Receive then shows that
    // nothing follows them.
    EXPECT_EQ(far_.Receive(23, 5000), "K00433920000050200J40C8");
    EXPECT_EQ(far_.Receive(1, 100), "") << "no line end after the commands";
}

TEST_F(CommPortPtyTest, BytesFromTheFarEndReachOnReceivePromptlyInChunksOfAtMost128)
{
    Connect();
    std::string reply;
    for (int i = 0; i < 1000; ++i)
        reply += static_cast<char>('0' + i % 10);

    const uint32_t sent = platform::GetTickCount();
    far_.Send(reply);
    ASSERT_TRUE(port_->WaitForBytes(reply.size(), 5000));

    EXPECT_EQ(port_->Received(), reply);
    const auto chunks = port_->Chunks();
    for (const RecordingPort::Chunk& chunk : chunks)
        EXPECT_LE(chunk.bytes.size(), rigcore::CommPort::kReadChunk);
    // The reader wakes with the bytes; the bound only allows for a loaded machine.
    EXPECT_LT(chunks.front().tick - sent, 250u);
}

TEST_F(CommPortPtyTest, SendCommandOnAClosedPortFailsAfterItsThreeAttempts)
{
    Connect();
    port_->Disconnect();
    const uint32_t start = clock_.TickCount();

    EXPECT_FALSE(port_->SendCommand("H101", false));
    EXPECT_EQ(clock_.TickCount() - start, 60u) << "three attempts, paused 20 and 40 ms";
    EXPECT_EQ(far_.Receive(1, 100), "");
    EXPECT_EQ(linkError_.Value(), 0) << "closing on purpose is no link error";
}

TEST_F(CommPortPtyTest, AnIdleReaderStaysInOneWaitUntilBytesArriveOrItIsStopped)
{
    Connect();
    ASSERT_TRUE(Eventually([&] { return device_->Waits() > 0; }));
    // A real sleep: a wait with a time-out below 200 ms would have returned and been counted again
    // by now.
    platform::SleepMs(200);
    EXPECT_EQ(device_->Waits(), 1) << "no time-out wakes the reader of a quiet line";

    far_.Send("G301");
    ASSERT_TRUE(port_->WaitForBytes(4, 5000));
    // The bytes are reported before the reader gets back to its wait, so the second wait has to be
    // polled for.
    EXPECT_TRUE(Eventually([&] { return device_->Waits() == 2; })) << "back in its wait after the bytes";

    const uint32_t start = platform::GetTickCount();
    port_->Disconnect();
    EXPECT_LT(platform::GetTickCount() - start, 2000u) << "the stop ends the wait";
}

TEST_F(CommPortPtyTest, ClosingTheFarEndSetsTheLinkErrorAndTheReaderDoesNotSpin)
{
    Connect();
    far_.CloseFarEnd();
    ASSERT_TRUE(Eventually([&] { return linkError_.Value() == 1; }));

    // The error may show before the reader has entered its final wait, which is why one more wait
    // is allowed below.
    const int waitsBefore = device_->Waits();
    platform::SleepMs(200);
    // On the dead device the reader stays in one wait until it is stopped,
    // where a spinning reader makes many thousands.
    EXPECT_LE(device_->Waits() - waitsBefore, 1);

    const uint32_t start = platform::GetTickCount();
    port_->Disconnect();
    EXPECT_LT(platform::GetTickCount() - start, 2000u) << "the reader stops promptly";
}

} // namespace
} // namespace link_testing
