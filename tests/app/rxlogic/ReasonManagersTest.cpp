/*
 * Checks the sets of reasons that mute a receiver or hide its busy and S-meter displays. An effect
 * lasts while at least one of its reasons is set, and the link hears of a mute just when the set
 * stops or starts being empty. Each receiver has its own sets, so the tests look at both mute
 * commands and at the reasons read back.
 */
#include "app/rxlogic/ReasonManagers.h"

#include "app/core/ChangeFlags.h"
#include "app/core/StateSizes.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::RxMain;
using core::RxSub;
using Args = std::vector<std::vector<int64_t>>;

class ReasonManagersTest : public testing_support::ReceiverLogicTest {};

TEST_F(ReasonManagersTest, OnlyTheFirstReasonMutesAndOnlyTheLastUnmutes)
{
    rxlogic::SetMuteReason(rxlogic::ReasonScanStep, true, RxMain);
    rxlogic::SetMuteReason(rxlogic::ReasonHold, true, RxMain);
    // Reasons are flags and not counts: set twice, ReasonHold is still removed by the single clear
    // further down.
    rxlogic::SetMuteReason(rxlogic::ReasonHold, true, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}}));
    // ReasonHold remains, so the receiver stays muted and no command goes out.
    rxlogic::SetMuteReason(rxlogic::ReasonScanStep, false, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}}));
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain), rxlogic::ReasonHold);
    rxlogic::SetMuteReason(rxlogic::ReasonHold, false, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}, {0}}));
    // Clearing a reason that is not set changes nothing, so the total stays at two calls.
    rxlogic::SetMuteReason(rxlogic::ReasonHold, false, RxMain);
    EXPECT_EQ(link.Calls().size(), 2u);
}

TEST_F(ReasonManagersTest, EachReceiverAndEffectKeepsItsOwnReasons)
{
    // One call sets the reason in both the mute and the busy-hide set of SUB.
    rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonAfterAlert, true, RxSub);
    rxlogic::SetSmeterHideReason(rxlogic::ReasonMcmMeasure, true, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute_Sub"), (Args{{1}}));
    EXPECT_TRUE(link.CallsTo("RsSendMute").empty());     // hiding only redraws
    EXPECT_EQ(rxlogic::GetBusyHideReason(RxSub), rxlogic::ReasonAfterAlert);
    EXPECT_EQ(rxlogic::GetBusyHideReason(RxMain), 0);
    EXPECT_EQ(rxlogic::GetSmeterHideReason(RxMain), rxlogic::ReasonMcmMeasure);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);
}

TEST_F(ReasonManagersTest, ClearingUnmutesBothReceiversWhetherMutedOrNot)
{
    rxlogic::SetMuteReason(rxlogic::ReasonScopeSweep, true, RxMain);
    // Forgets the mute command just sent, leaving the calls of the two clears to be counted.
    link.Clear();
    rxlogic::ClearMuteReasons();
    rxlogic::ClearSmeterHideReasons();
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{0}}));
    // SUB was never muted here and is still sent an unmute, so both receivers end in a known
    // state.
    EXPECT_EQ(link.CallsTo("RsSendMute_Sub"), (Args{{0}}));
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
}

} // namespace
