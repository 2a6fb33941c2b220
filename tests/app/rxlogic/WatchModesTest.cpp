/*
 * Checks how the receiver logic moves between dual watch, single watch and diversity, and how a
 * clone transfer marks itself busy. Each test puts values into the shared core state (Common, Ram,
 * Sys, ScanSet), calls the rxlogic function, then reads that state back. Side effects are checked
 * through the fixture's engines and windows, which keep the requests made of them as text such as
 * "StopScan(1)".
 */
#include "app/rxlogic/WatchModes.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/TenKeyState.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::Common;
using core::RxMain;
using core::RxSub;

class WatchModesTest : public testing_support::ReceiverLogicTest {};

TEST_F(WatchModesTest, SingleWatchHandsEverythingToMainAndStopsSub)
{
    // Main starts at 0, so the check for 1 below passes only if SetSingleWatch itself hands
    // operation to MAIN.
    Common.Main = 0;
    // SUB gets a running scan and a recording, and a ten-key entry stands open, so that the switch
    // has something to end.
    engines.scanKind[RxSub] = rxlogic::ScanProgram;
    windows.recording[RxSub] = true;
    rxlogic::TenKey.flags = rxlogic::TenKeyMode | rxlogic::TenKeyOpen;
    rxlogic::SetSingleWatch(true);
    EXPECT_EQ(Common.Main, 1);
    EXPECT_EQ(Common.Dual, 0);
    EXPECT_EQ(Common.DualPref, 0);
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    // Has looks for one request whatever its place, so neither the order nor further requests
    // matter here. The streamed text names the missing one.
    for (const char* request : {"StopScan(1)", "PrioViewOff(1)", "LeaveWxChannel(1)", "ClearPocketBeep(1)"})
        EXPECT_TRUE(engines.Has(request)) << request;
    for (const char* request : {"RedrawWatchKeys", "HideScanSettingsFor(1)", "HideSubDtmfWindow", "StopRecording(1)",
                                "SetOperatingReceiver(1)", "UpdateAudioControls"})
        EXPECT_TRUE(windows.Has(request)) << request;
}

TEST_F(WatchModesTest, SingleWatchChangesNothingThatIsAlreadySoOrOnTheSingleModel)
{
    Common.Dual = 0;
    rxlogic::SetSingleWatch(true);
    // With mtype 0 the call must leave Dual at 1. The empty request lists at the end cover both
    // calls, as nothing clears them in between.
    Common.mtype = 0;
    Common.Dual = 1;
    rxlogic::SetSingleWatch(true);
    EXPECT_EQ(Common.Dual, 1);
    EXPECT_TRUE(windows.Requests().empty());
    EXPECT_TRUE(engines.Requests().empty());
}

// SUB's weather-alert watch rests during single watch when it is enabled,
// whatever the stored setting says.
TEST_F(WatchModesTest, AnEnabledWeatherWatchRestsDuringSingleWatch)
{
    // The last two rows set the stored value and the enabled state against each other: 0 with
    // enabled expects the requests, 1 with not enabled expects none. Only the enabled state may
    // decide.
    const struct {
        const char* what;
        uint8_t wxOn;
        bool enabled;
    } cases[] = {
        {"enabled", 1, true},
        {"enabled, the setting not yet stored", 0, true},
        {"the setting stored, the watch not enabled", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the requests left by the enabled rows would still be found in the last row,
        // which expects none.
        engines.Clear();
        core::ScanSet[RxSub].WxOn = c.wxOn;
        engines.wxEnabled[RxSub] = c.enabled;
        // Going in and out again brings Dual back to 1, which the next row needs: entering single
        // watch from single watch would change nothing and request nothing.
        rxlogic::SetSingleWatch(true);
        rxlogic::SetSingleWatch(false);
        EXPECT_EQ(Common.Dual, 1);
        EXPECT_EQ(engines.Has("SuspendWx(1)"), c.enabled);
        EXPECT_EQ(engines.Has("ResumeWx(1)"), c.enabled);
    }
}

TEST_F(WatchModesTest, DiversityNeedsSingleWatchButLeavingItKeepsTheWatch)
{
    rxlogic::SetDiversity(true);
    EXPECT_TRUE(rxlogic::IsDiversityActive());
    EXPECT_EQ(Common.Dual, 0);
    rxlogic::SetDiversity(false);
    EXPECT_EQ(Common.Diversity, 0);
    EXPECT_EQ(Common.Dual, 0);
    // Written directly, because SetDiversity(true) clears Dual and so does not produce this pair.
    // Diversity chosen while Dual is 1 counts as diversity dual watch, not as active diversity.
    Common.Diversity = 1;
    Common.Dual = 1;
    EXPECT_TRUE(rxlogic::IsDiversityDualWatch());
    EXPECT_FALSE(rxlogic::IsDiversityActive());
}

TEST_F(WatchModesTest, DiversityTakesEffectOnlyWhereTheReceiverCombinesBoth)
{
    struct Case {
        int32_t status;
        uint32_t heard;
        int32_t mode;
        bool effective;
    };
    // Rows differ from the first by little, to pin one condition each: status 0 fails, AM fails,
    // and the lower limit is inclusive, since 49999999 Hz fails where 50000000 Hz passes. At the
    // top 1300000000 Hz still passes.
    const Case cases[] = {
        {1, 145000000, rxlogic::ModeFm, true},  {0, 145000000, rxlogic::ModeFm, false},
        {1, 49999999, rxlogic::ModeFm, false},  {1, 50000000, rxlogic::ModeFm, true},
        {1, 1300000000, rxlogic::ModeDv, true}, {1, 1300000001, rxlogic::ModeP25, false},
        {1, 145000000, rxlogic::ModeAm, false},
    };
    Common.Diversity = 1;
    Common.Dual = 0;
    for (const Case& c : cases) {
        core::Ram.DiversityStatus = c.status;
        core::Sys[RxMain].Freq = c.heard;
        core::Sys[RxMain].Mode = c.mode;
        EXPECT_EQ(rxlogic::IsDiversityEffective(), c.effective) << c.status << " " << c.heard << " " << c.mode;
    }
}

TEST_F(WatchModesTest, ACloneTransferDisablesTheWindows)
{
    rxlogic::SetCloneBusy(true);
    EXPECT_EQ(core::Ram.CloneBusy, 1);
    rxlogic::SetCloneBusy(false);
    // The whole list is compared, so each call must make exactly one request, and in this order.
    EXPECT_EQ(windows.Requests(), (std::vector<std::string>{"SetWindowsEnabled(0)", "SetWindowsEnabled(1)"}));
}

} // namespace
