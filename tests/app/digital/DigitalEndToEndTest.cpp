/*
 * Sends simulated receiver replies through the link library and follows them into the store and
 * onto the open windows. The link notifies a message window, whose handler passes the event code
 * to reception_; that fills the store, and Step then delivers the bus events that refresh the
 * grids. So a test sends a reply, waits with HandleEventsUntil for the stored result, and only
 * then steps the bus and reads the windows.
 */
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/digital/DigitalCallIndications.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/digital/gui/TMessagePanel.h"
#include "app/digital/gui/TReceiveCallPanel.h"
#include "app/digital/gui/TReceiveCallPanel_P25.h"
#include "link/RxNotify.h"
#include "platform/WindowMessages.h"
#include "sim/ReplyText.h"
#include "support/Eventually.h"
#include "support/LinkedReceiver.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using testing_support::Eventually;
using testing_support::LinkedReceiver;

// An upper limit for one wait, not a fixed delay: the wait ends once its condition holds.
constexpr uint32_t kPatienceMs = 5000;

// The receiver's digital receptions through the link library into the store
// and the open windows, as the control bar hands the link's events on.
class DigitalEndToEndTest : public digital_testing::WindowFixture {
protected:
    DigitalEndToEndTest()
    {
        // The notice is known by its registered message name, and any other message is ignored.
        // The lambda uses reception_, which already exists when the constructor body runs.
        window_ = platform::CreateMessageWindow([this](uint32_t message, platform::WParam code, platform::LParam) {
            if (message == platform::RegisterWindowMessage(rigcore::kRxNotifyMessageName))
                reception_.OnLinkEvent(static_cast<uint32_t>(code));
            return platform::MessageResult{0};
        });
        rxlogic::CallRx<rxlogic::RxSlot::RsSetHwndScanNotify>(core::RxMain, window_);
        // The recorded call takes its frequency from here: 439010000 Hz is stored as 439.010000.
        core::Sys[core::RxMain].Freq = 439010000;
        dvWindow_.show();
        p25Window_.show();
        messageWindow_.show();
    }
    ~DigitalEndToEndTest() override
    {
        // The link gives up the handle before the window is destroyed, so it has no dead window to
        // notify.
        rxlogic::CallRx<rxlogic::RxSlot::RsSetHwndScanNotify>(core::RxMain, 0);
        platform::DestroyMessageWindow(window_);
    }

    // Hands the link's events on until the condition holds.
    template <typename Condition>
    bool HandleEventsUntil(Condition condition)
    {
        return Eventually([&] {
            // The handler runs from this pump; without it the condition could not come true.
            platform::PumpMessages(window_);
            return condition();
        }, kPatienceMs);
    }

    LinkedReceiver link_{sim::ReceiverIdentity::Dual()};
    digital::DigitalCallIndications indications_;
    // Built with indications_, so it must stay declared after it.
    digital::DigitalReception reception_{store, indications_};
    platform::WindowHandle window_ = 0;
    digital::TReceiveCallPanel dvWindow_{Services()};
    digital::TReceiveCallPanel_P25 p25Window_{Services()};
    digital::TMessagePanel messageWindow_{store, prompts};
};

TEST_F(DigitalEndToEndTest, ReceptionsReachTheStoreAndTheWindows)
{
    // The first byte, 0x48, is what later shows as the emergency mark and RPT UP.
    const std::array<uint8_t, 3> header = {0x48, 0, 0};
    // The fields are cut by position, so the spaces count. The lower-case caller is recorded in
    // capitals.
    link_.Receiver().SendReply(sim::reply::CallSign(header, "ja1xyz  ID51CQCQCQ  JP1YIU AJP1YIU G"));
    ASSERT_TRUE(HandleEventsUntil([&] { return !store.DvCalls()[0].IsBlank(); }));
    link_.Receiver().SendReply(sim::reply::Message("JA1XYZ  ID51QRV on 439.01"));
    ASSERT_TRUE(HandleEventsUntil([&] { return !store.GetMessageData().Message[0].empty(); }));
    // 0x03 makes this a group call with the emergency mark, and 0x00FF shows as talkgroup 255.
    link_.Receiver().SendReply(sim::reply::P25RxId(0x03, 0x00FF, 0x123456));
    ASSERT_TRUE(HandleEventsUntil([&] { return !store.P25Calls()[0].IsBlank(); }));
    Step();

    const digital::dst_VRig_ReceiveCallSign& dv = store.DvCalls()[0];
    EXPECT_EQ(dv.Caller, "JA1XYZ");
    EXPECT_EQ(dv.Emr, "*");
    EXPECT_EQ(dv.Status, "RPT UP");
    EXPECT_EQ(dv.Frequency, "439.010000");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 1), "JA1XYZ");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 2), "/ID51");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 5), "JP1YIU G");

    // The 13 characters sent are filled up with seven spaces to the full 20.
    EXPECT_EQ(messageWindow_.Grid().Text(0, 3), "QRV on 439.01       ");
    EXPECT_EQ(messageWindow_.Grid().Text(0, 2), "/ID51");

    EXPECT_EQ(p25Window_.Grid().Text(0, 1), "Group");
    EXPECT_EQ(p25Window_.Grid().Text(0, 2), QString::number(0x123456));
    EXPECT_EQ(p25Window_.Grid().Text(0, 4), "255");
    EXPECT_EQ(p25Window_.Grid().Text(0, 10), "  *");
}

TEST_F(DigitalEndToEndTest, AP25IdWithoutACallKindIsNotRecordedAndABreakInIs)
{
    link_.Receiver().SendReply(sim::reply::P25RxId(0x01, 0x0010, 4660));
    // Nothing is to be recorded, so the store gives no sign to wait for; the unit ID in the
    // run-time state shows that the reply was handled.
    ASSERT_TRUE(HandleEventsUntil([] { return core::Ram.rx[core::RxMain].P25CallUnitId == 4660; }));
    EXPECT_EQ(core::Ram.rx[core::RxMain].P25CallActive, 0);
    const std::array<uint8_t, 3> header = {0x21, 0, 0};
    link_.Receiver().SendReply(sim::reply::CallSign(header, "JH3ABC      CQCQCQ  JP3YHH AJP3YHH G"));
    ASSERT_TRUE(HandleEventsUntil([&] { return !store.DvCalls()[0].IsBlank(); }));
    Step();

    // Checked after a later reception has come through, so a P25 record made late would be seen
    // too.
    EXPECT_TRUE(store.P25Calls()[0].IsBlank());
    EXPECT_EQ(p25Window_.Grid().Text(0, 2), "");
    EXPECT_EQ(store.DvCalls()[0].Bk, "*");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 6), "RPT?");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 10), "  *");
    EXPECT_EQ(dvWindow_.Grid().Text(0, 2), "");
}

} // namespace
