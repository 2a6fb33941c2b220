/*
 * Exercises the weather alert engine in its two roles: parking the receiver on a weather channel
 * by hand, and checking for an alert at intervals. A check needs the scan lock, mutes the receiver
 * and sends a request over the link; the alert status then either returns the engine to watching
 * or parks the receiver until EndAlert. The tests script that status, advance the fake timers and
 * look at state, tuning, mute reasons and lock owner. The last test adds a running scan, which
 * must yield the lock and get it back.
 */
#include "EnginesFixture.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/ScanEngine.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/clsScanLock.h"

#include <gtest/gtest.h>

namespace engines_testing {
namespace {

using core::RxMain;
using core::RxSub;

constexpr uint32_t Tuned = 145000000;
constexpr int WxAlertChecking = 1;
constexpr int WxAlertFound = 3;
constexpr int WxAlertNone = 0;

class WxAlertTest : public EnginesTest {
public:
    WxAlertTest()
    {
        for (int rx : {RxMain, RxSub}) {
            PlaceInFm(rx, Tuned, Step5k);
            // Weather channel 2 is the value the alert request must carry, and parking on it gives
            // the 162.4 MHz the tests expect.
            core::ScanSet[rx].WxChannel = 2;
        }
    }

    engines::clsWxAlert& Wx(int rx = RxMain) { return set.WxAlert(rx); }
    int UntilState(int state, int rx = RxMain)
    {
        return AdvanceUntil([&] { return Wx(rx).GetState() == state; });
    }
    // Collects the first argument of each alert request sent over the link, in order; an empty
    // result proves that no check was begun.
    std::vector<int64_t> AlertRequests() const
    {
        std::vector<int64_t> values;
        for (const auto& args : link.CallsTo("RsSendWXAlert"))
            values.push_back(args.front());
        return values;
    }
};

TEST_F(WxAlertTest, ParksOnTheWeatherChannelInFmWithAgcOnAndVscOffAndLeavesIt)
{
    // AGC, VSC and mode start out different from what parking imposes, so both the change and the
    // later restoring are visible.
    core::Sys[RxMain].Agc = 0;
    core::Sys[RxMain].Vsc = 1;
    core::Sys[RxMain].Mode = 2;
    WatchButtons buttons;
    EXPECT_TRUE(Wx().SetWxChannel(true));
    EXPECT_TRUE(Wx().GetOnWxChannel());
    EXPECT_EQ(core::Sys[RxMain].Freq, 162400000u);
    EXPECT_EQ(core::Sys[RxMain].Mode, 5);
    EXPECT_EQ(core::Sys[RxMain].Filter, 2);
    EXPECT_EQ(core::Sys[RxMain].Agc, 1);
    EXPECT_EQ(core::Sys[RxMain].Vsc, 0);

    EXPECT_TRUE(Wx().SetWxChannel(false));
    EXPECT_EQ(core::Sys[RxMain].Freq, Tuned);
    EXPECT_EQ(core::Sys[RxMain].Mode, 2);
    EXPECT_EQ(core::Sys[RxMain].Agc, 0);
    EXPECT_EQ(core::Sys[RxMain].Vsc, 1);
    EXPECT_EQ(buttons.updates, 2) << "the scan settings dialog's buttons follow";
}

TEST_F(WxAlertTest, AWeatherChannelTheBandPlanRefusesIsNotParkedOn)
{
    // Region 1 receives nothing between 146 and 430 MHz.
    core::Ram.Region = 1;
    EXPECT_FALSE(Wx().SetWxChannel(true));
    EXPECT_FALSE(Wx().GetOnWxChannel());
    EXPECT_FALSE(Wx().IsBusy());
    EXPECT_EQ(core::Sys[RxMain].Freq, Tuned);
    // The refusal must be audible as well: the last sound played is the error sound, and the
    // tuning stays where it was.
    EXPECT_EQ(sounds.plays.back(), std::make_pair(rxlogic::SoundErr, 0));
}

TEST_F(WxAlertTest, ChecksEveryFiveSecondsAndNoAlertLeavesTheTuningAlone)
{
    ASSERT_TRUE(Wx().Start());
    link.SetResult("RsGetWXAlertStat", WxAlertChecking);
    EXPECT_EQ(UntilState(rxlogic::WxChecking), 5000);
    EXPECT_EQ(AlertRequests().back(), 2);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::WxOwner);
    // The receiver is held mute while the check runs; the reason must be gone once no alert is
    // reported.
    EXPECT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonHold, 0);

    link.SetResult("RsGetWXAlertStat", WxAlertNone);
    EXPECT_EQ(UntilState(rxlogic::WxWatching), 50);
    EXPECT_EQ(core::Sys[RxMain].Freq, Tuned);
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
    link.SetResult("RsGetWXAlertStat", WxAlertChecking);
    EXPECT_EQ(UntilState(rxlogic::WxChecking), 5000);
}

TEST_F(WxAlertTest, OnSubInSingleWatchNoCheckBegins)
{
    // With Dual at 0 SUB stays in WxWatching for four whole intervals, and it must not even place
    // a request on the scan lock, which would stop another engine for nothing.
    core::Common.Dual = 0;
    ASSERT_TRUE(Wx(RxSub).Start());
    timers.Advance(20000);
    EXPECT_EQ(Wx(RxSub).GetState(), rxlogic::WxWatching);
    EXPECT_TRUE(AlertRequests().empty());
    EXPECT_EQ(rxlogic::ScanLock[RxSub].GetRequest(), 0);
}

TEST_F(WxAlertTest, AnAlertParksTheReceiverUntilItIsEnded)
{
    ASSERT_TRUE(Wx().Start());
    link.SetResult("RsGetWXAlertStat", WxAlertChecking);
    ASSERT_EQ(UntilState(rxlogic::WxChecking), 5000);
    link.SetResult("RsGetWXAlertStat", WxAlertFound);
    EXPECT_EQ(UntilState(rxlogic::WxAlertActive), 50);
    EXPECT_EQ(core::Sys[RxMain].Freq, 162400000u);
    EXPECT_TRUE(Wx().IsBusy());
    // The alert has no timeout: 30 s later the receiver is still parked, and EndAlert is what
    // brings back the old frequency.
    timers.Advance(30000);
    EXPECT_EQ(Wx().GetState(), rxlogic::WxAlertActive);

    link.SetResult("RsGetWXAlertStat", WxAlertNone);
    Wx().EndAlert();
    EXPECT_EQ(Wx().GetState(), rxlogic::WxWatching);
    EXPECT_EQ(core::Sys[RxMain].Freq, Tuned);
    EXPECT_GT(sounds.stops, 0);
}

TEST_F(WxAlertTest, TakesTheReceiverFromARunningScanAndGivesItBack)
{
    ASSERT_TRUE(engines::SetProgScanEdges(RxMain, 0, true));
    link.SetResult("RsGetScanStat", 1);   // no signal: the scan steps on
    ASSERT_TRUE(engines::StartScan(RxMain, rxlogic::ScanProgram));
    ASSERT_TRUE(Wx().Start());
    link.SetResult("RsGetWXAlertStat", WxAlertChecking);
    // A free receiver is checked at 5000 ms. Here the scan owns the lock and has to give it up
    // first, which costs one more 50 ms step.
    EXPECT_EQ(UntilState(rxlogic::WxChecking), 5050);
    EXPECT_TRUE(core::Ram.rx[RxMain].Scan.Held);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::WxOwner);

    // The link's status event reports the end of the check.
    link.SetResult("RsGetWXAlertStat", WxAlertNone);
    // Called directly, without advancing time, so the state right after the check can be examined
    // before the scan's own task takes its next step.
    Wx().OnTask();
    EXPECT_EQ(Wx().GetState(), rxlogic::WxWatching);
    // The scan keeps the receiver quiet until it asks for its next step.
    EXPECT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonAfterAlert, 0);
    // On its next step the scan takes the lock back and clears both mute reasons; one left behind
    // would keep the receiver silent.
    EXPECT_EQ(AdvanceUntil([] { return core::Ram.rx[RxMain].Scan.Held == 0; }), 50);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::ScanOwner);
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain) & (rxlogic::ReasonAfterAlert | rxlogic::ReasonHold), 0);
}

} // namespace
} // namespace engines_testing
