#include "link/CloneReceiveRing.h"
#include "link/RxCommPort.h"

#include "DrivenRxPort.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace link_testing {
namespace {

using rigcore::Rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Eventually;
using Bytes = std::vector<uint8_t>;

const Bytes kFrame = {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x01, 0xFD};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

class CloneReceive : public DrivenRxPortTest {
protected:
    CloneReceive() { port_->SetCloneChannelOpen(true); }

    // Everything in the receive ring.
    Bytes ReadAll()
    {
        Bytes bytes(rigcore::CloneReceiveRing::kCapacity + 1);
        bytes.resize(port_->ReadClone(bytes));
        return bytes;
    }
};

TEST_F(CloneReceive, FramesGoToTheRingAndTheTextAroundThemToTheFramer)
{
    Receive(Concat({Text("I001"), kFrame, Text("I101")}));
    EXPECT_EQ(ReadAll(), kFrame);
    EXPECT_EQ(state_.Status(Rx::Main).busy, 1);
    EXPECT_EQ(state_.Status(Rx::Main).smeter, 1);
    EXPECT_THAT(EventCodes(), ElementsAre(rigcore::RxNotifyStatus));
}

TEST_F(CloneReceive, WithTheChannelClosedFrameBytesAreText)
{
    port_->SetCloneChannelOpen(false);
    Receive(Concat({kFrame, Text("I101")}));
    EXPECT_THAT(ReadAll(), IsEmpty());
    EXPECT_EQ(state_.Status(Rx::Main).smeter, 1);
}

TEST_F(CloneReceive, AFrameCutsTheReplyInProgress)
{
    Receive(Text("I0"));
    Receive(kFrame);
    Receive(Text("01"));
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(state_.Status(Rx::Main).busy, 0);
}

// The reader waits for the line with a bound of a second while a frame is
// open; a reader that ran late (a busy machine) finds the frame's next bytes
// waiting, and the frame goes on.
TEST_F(CloneReceive, AnUnfinishedFrameEndsOnlyWhenTheLineHasBeenQuietForASecond)
{
    EXPECT_EQ(port_->QuietBound(), std::nullopt) << "no frame open: an idle wait has no bound";
    Receive(Bytes{0xFE, 0xFE, 0x01});
    EXPECT_EQ(port_->QuietBound(), std::optional<uint32_t>(1000));
    clock_.Advance(5000);
    Receive(Text("I0"));
    EXPECT_EQ(ReadAll(), (Bytes{0xFE, 0xFE, 0x01, 'I', '0'})) << "still the frame";

    port_->OnQuiet();
    EXPECT_EQ(port_->QuietBound(), std::nullopt);
    Receive(Text("I001"));
    EXPECT_THAT(ReadAll(), IsEmpty());
    EXPECT_EQ(state_.Status(Rx::Main).busy, 1);
}

TEST_F(CloneReceive, AFullRingRefusesBytesAndRaisesTheCommError)
{
    const Bytes frame = Concat({Bytes{0xFE}, Bytes(rigcore::CloneReceiveRing::kCapacity, 0x01)});
    for (size_t at = 0; at < frame.size(); at += rigcore::CommPort::kReadChunk)
        Receive(Bytes(frame.data() + at, frame.data() + std::min(frame.size(), at + rigcore::CommPort::kReadChunk)));
    EXPECT_EQ(port_->GetCommError(), 1);

    const Bytes kept = ReadAll();
    ASSERT_EQ(kept.size(), rigcore::CloneReceiveRing::kCapacity);
    EXPECT_EQ(kept.front(), 0xFE) << "the oldest bytes are kept";
}

// The port of a running reader on a fake device, with a window of the
// test's that takes messages only when the test pumps it. Its handler
// records each event with MAIN's busy bit and scan status as the host would
// read them then.
class EventDelivery : public ::testing::Test {
protected:
    std::unique_ptr<rigcore::RxCommPort> MakePort(rigcore::LinkEventLimits limits)
    {
        auto device = std::make_unique<testing_support::FakeCommDevice>();
        device_ = device.get();
        auto port = std::make_unique<rigcore::RxCommPort>(std::move(device), clock_, state_, limits);
        port->SetNotifyWindow(window_);
        return port;
    }
    ~EventDelivery() override { platform::DestroyMessageWindow(window_); }

    testing_support::FakeClock clock_;
    rigcore::RxState state_;
    testing_support::FakeCommDevice* device_ = nullptr;
    struct Handled {
        platform::WParam code;
        int32_t busy;
        int32_t scan;
        bool operator==(const Handled&) const = default;
    };
    friend void PrintTo(const Handled& handled, std::ostream* os)
    {
        *os << "{event " << handled.code << ", busy " << handled.busy << ", scan " << handled.scan << "}";
    }

    // Feeds the replies and waits until the reader has gone through them:
    // the last one sets MAIN's S-meter to smeter and raises no event.
    void FeedAndWait(std::string_view replies, int32_t smeter)
    {
        device_->Feed(replies);
        ASSERT_TRUE(Eventually([&] { return state_.Status(Rx::Main).smeter == smeter; }))
            << "the reader did not reach the S-meter reply";
    }

    // Takes the window's events as the host does, until the reader has gone
    // through the replies up to the one that sets MAIN's S-meter to smeter.
    void HandleUntilSMeter(int32_t smeter)
    {
        ASSERT_TRUE(Eventually([&] {
            platform::PumpMessages(window_);
            return state_.Status(Rx::Main).smeter == smeter;
        })) << "the reader did not reach the S-meter reply";
        platform::PumpMessages(window_);
    }

    std::vector<Handled> handled_;
    // A handler that takes this long, when set.
    uint32_t handlerMs_ = 0;
    const platform::WindowHandle window_ =
        platform::CreateMessageWindow([this](uint32_t, platform::WParam code, platform::LParam) {
            handled_.push_back({code, state_.Status(Rx::Main).busy, state_.RequestStatus(rigcore::Request::Scan, Rx::Main)});
            platform::SleepMs(handlerMs_);
            return platform::MessageResult{0};
        });
};

// Each reply that changes a status value the host reads reaches the host
// with its own state, however busy the window is: the reader waits until
// the host took its event. Replies that change nothing may join.
TEST_F(EventDelivery, AStatusChangeIsHandledBeforeTheNextReplyAndUnchangedStatusJoins)
{
    const auto port = MakePort({});
    ASSERT_TRUE(port->Connect("/dev/fake", 38400));
    device_->Feed("I001I000H910H901I101");
    HandleUntilSMeter(1);
    EXPECT_THAT(handled_, ElementsAre(Handled{rigcore::RxNotifyStatus, 1, 0}, Handled{rigcore::RxNotifyStatus, 0, 0},
                                      Handled{rigcore::RxNotifyStatus, 0, 16}, Handled{rigcore::RxNotifyStatus, 0, 1}));

    // The same values again while the window takes nothing: the reader does
    // not wait for it, and the window has one event to take.
    handled_.clear();
    FeedAndWait("I000H901I000H901I102", 2);
    EXPECT_EQ(platform::PumpMessages(window_), 1);
    EXPECT_THAT(handled_, ElementsAre(Handled{rigcore::RxNotifyStatus, 0, 1}));
}

// An event whose handler runs past the send's time-out has been taken: it is
// not offered again, and the reader goes on once the handler has started.
TEST_F(EventDelivery, AnEventWhoseHandlerOverrunsTheTimeOutIsHandledOnce)
{
    const auto port = MakePort({.timeoutMs = 100, .tries = 20});
    handlerMs_ = 300;
    ASSERT_TRUE(port->Connect("/dev/fake", 38400));
    device_->Feed("JC701I101");
    HandleUntilSMeter(1);
    // The next event, taken at once, marks the end of what came of the first.
    handlerMs_ = 0;
    device_->Feed("JB701I102");
    HandleUntilSMeter(2);
    std::vector<platform::WParam> codes;
    for (const Handled& handled : handled_)
        codes.push_back(handled.code);
    EXPECT_THAT(codes, ElementsAre(rigcore::RxNotifyTalkEnd, rigcore::RxNotifyP25Mute));
}

TEST_F(EventDelivery, AnEventTheWindowNeverTakesIsGivenUpAfterItsTries)
{
    const auto port = MakePort({.timeoutMs = 20, .tries = 3});
    ASSERT_TRUE(port->Connect("/dev/fake", 38400));
    device_->Feed("JB701I101");
    // The reader goes on to the next reply once it has given the event up.
    EXPECT_TRUE(Eventually([&] { return state_.Status(Rx::Main).smeter == 1; }, 10000));
}

TEST_F(EventDelivery, AnEventEndsWhenTheReaderStops)
{
    const auto port = MakePort({});
    ASSERT_TRUE(port->Connect("/dev/fake", 38400));
    device_->Feed("JB701");
    ASSERT_TRUE(Eventually([&] { return state_.Digital().p25Mute == 1; }));

    const uint32_t start = platform::GetTickCount();
    port->Disconnect();
    // The send under way times out in 500 ms; the tries left would take
    // ten seconds.
    EXPECT_LT(platform::GetTickCount() - start, 5000u);
}

} // namespace
} // namespace link_testing
