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
    core::SetMuteReason(core::ReasonScanStep, true, RxMain);
    core::SetMuteReason(core::ReasonHold, true, RxMain);
    core::SetMuteReason(core::ReasonHold, true, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}}));
    core::SetMuteReason(core::ReasonScanStep, false, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}}));
    EXPECT_EQ(core::GetMuteReason(RxMain), core::ReasonHold);
    core::SetMuteReason(core::ReasonHold, false, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{1}, {0}}));
    core::SetMuteReason(core::ReasonHold, false, RxMain);
    EXPECT_EQ(link.Calls().size(), 2u);
}

TEST_F(ReasonManagersTest, EachReceiverAndEffectKeepsItsOwnReasons)
{
    core::SetMuteAndBusyHideReason(core::ReasonAfterAlert, true, RxSub);
    core::SetSmeterHideReason(core::ReasonMcmMeasure, true, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendMute_Sub"), (Args{{1}}));
    EXPECT_TRUE(link.CallsTo("RsSendMute").empty());     // hiding only redraws
    EXPECT_EQ(core::GetBusyHideReason(RxSub), core::ReasonAfterAlert);
    EXPECT_EQ(core::GetBusyHideReason(RxMain), 0);
    EXPECT_EQ(core::GetSmeterHideReason(RxMain), core::ReasonMcmMeasure);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);
}

TEST_F(ReasonManagersTest, ClearingUnmutesBothReceiversWhetherMutedOrNot)
{
    core::SetMuteReason(core::ReasonScopeSweep, true, RxMain);
    link.Clear();
    core::ClearMuteReasons();
    core::ClearSmeterHideReasons();
    EXPECT_EQ(link.CallsTo("RsSendMute"), (Args{{0}}));
    EXPECT_EQ(link.CallsTo("RsSendMute_Sub"), (Args{{0}}));
    EXPECT_EQ(core::GetMuteReason(RxMain), 0);
}

} // namespace
