/*
 * Checks the pocket beep: an armed receiver waits for an open squelch with its tone, then beeps,
 * disarms and blinks its indicator until the hit is cleared. The fake link reports squelch and
 * tone as present from the start, so the tests steer only the timing, the arms and the monitor
 * flag. Arm writes the arm into RAM and then calls ResetPocketBeep, after which the advancing
 * clock drives the check.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/engines/PocketBeep.h"
#include "app/engines/ScanEngine.h"
#include "app/rxlogic/EngineHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines_testing {
namespace {

using core::RxMain;
using core::RxSub;
using engines::ArmTsql;

class PocketBeepTest : public EnginesTest {
protected:
    // With every squelch and tone query of both receivers answering 1, an armed check hits as soon
    // as it is allowed to look.
    PocketBeepTest()
    {
        for (const char* open : {"RsGetSqlOpen", "RsGetSqlOpen_Sub", "RsGetToneDet", "RsGetToneDet_Sub"})
            link.SetResult(open, 1);
    }

    void Arm(int rx, int arm)
    {
        // The arm is set before the reset, which keeps it and starts from it; the reset also stops
        // a scan running on that receiver.
        core::Ram.rx[rx].PocketBeepArm[arm] = 1;
        engines::ResetPocketBeep(rx);
    }

    core::ram_rx_s& Main() { return core::Ram.rx[RxMain]; }
    size_t Beeps() const { return link.CallsTo("RsSendBeep").size(); }
};

// The squelch-quiet time keeps the check waiting while MONI is on and for
// 200 ms after it goes off; then the open squelch with its tone beeps once.
TEST_F(PocketBeepTest, WaitsForMoniAndItsQuietTimeThenBeeps)
{
    Arm(RxMain, ArmTsql);
    struct Step {
        const char* what;
        int moni;       // -1: unchanged
        uint32_t ms;
        bool hit;
    };
    // The quiet time starts again when MONI goes off. 150 ms later it still has 50 ms to run, and
    // the further 100 ms bring the total to 250, past the 200.
    const Step steps[] = {
        {"MONI on holds the check", 1, 500, false},
        {"MONI off: the squelch settles", 0, 150, false},
        {"then the pocket beep", -1, 100, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.moni >= 0) {
            Main().MonitorOn = static_cast<uint8_t>(step.moni);
            // The flag was written straight into RAM, so the restart that goes with a change of
            // MONI is called by hand.
            engines::RestartSquelchQuiet(RxMain);
        }
        timers.Advance(step.ms);
        EXPECT_EQ(Main().PocketBeepHit, step.hit);
    }
    EXPECT_EQ(link.CallsTo("RsSendBeep").front(), (std::vector<int64_t>{5, 50}));
    // The hit uses up its arm, so the receiver does not trigger again until it is armed anew.
    EXPECT_EQ(Main().PocketBeepArm[ArmTsql], 0);
    EXPECT_TRUE(windows.Has("RefreshOptionDialogs(0)"));
}

TEST_F(PocketBeepTest, TriggeredBeepBlinksUntilAcknowledged)
{
    Arm(RxSub, engines::ArmDtcs);
    timers.Advance(40);
    ASSERT_EQ(core::Ram.rx[RxSub].PocketBeepHit, 1);
    // The step that found the hit blinked before it looked: the hit shows
    // lit until the next step.
    bool shown = engines::IsPocketBeepShown(RxSub, engines::ArmDtcs);
    EXPECT_TRUE(shown);
    // The indicator's phases, in 10-ms samples over 3 s.
    std::vector<int> runs{0};
    for (int ms = 0; ms < 3000; ms += 10) {
        timers.Advance(10);
        const bool now = engines::IsPocketBeepShown(RxSub, engines::ArmDtcs);
        // A change of state opens a new entry, and each sample adds its 10 ms to the latest one,
        // so runs holds the lengths of the phases in order.
        if (now != shown)
            runs.push_back(0);
        shown = now;
        runs.back() += 10;
    }
    ASSERT_GE(runs.size(), 5u);
    // The first and last entries are left out: the first begins partway through a phase and the
    // last is cut off by the end of the sampling.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        const int expected = (i % 2 == 1) ? 400 : 600;   // off after the first step, then on
        EXPECT_NEAR(runs[i], expected, 40) << "phase " << i;
    }
    rxlogic::Engines().ClearPocketBeep(RxSub);
    EXPECT_EQ(core::Ram.rx[RxSub].PocketBeepHit, 0);
    timers.Advance(1000);
    EXPECT_FALSE(engines::IsPocketBeepShown(RxSub, engines::ArmDtcs));
}

TEST_F(PocketBeepTest, ArmingStopsTheScanOfThatReceiver)
{
    PlaceInFm(RxMain, 145000000, Step25k);
    ASSERT_TRUE(engines::SetProgScanEdges(RxMain, 0, true));
    ASSERT_TRUE(engines::StartScan(RxMain, rxlogic::ScanProgram));
    Arm(RxMain, engines::ArmP25);
    EXPECT_EQ(Main().Scan.Kind, rxlogic::ScanNone);
    // An armed indicator is shown even before any hit, and only for the arm that is set.
    EXPECT_TRUE(engines::IsPocketBeepShown(RxMain, engines::ArmP25));
    EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, ArmTsql));
}

// Only receivers 0 and 1 have arms and a hit.
TEST_F(PocketBeepTest, ReceiverOutsideTheTwoIsIgnored)
{
    // Every flag starts at 1, so a call that wrongly reached a real receiver would clear something
    // or show an indicator.
    for (core::ram_rx_s& ram : core::Ram.rx) {
        ram.PocketBeepArm[ArmTsql] = 1;
        ram.PocketBeepHit = 1;
    }
    link.Clear();
    // One below the range, one just above it and one far outside.
    for (int rx : {-1, 2, 100}) {
        SCOPED_TRACE(rx);
        engines::CheckPocketBeep(rx);
        engines::ClearPocketBeepArm(rx);
        engines::ResetPocketBeep(rx);
        engines::ClearPocketBeepHit(rx);
        engines::RestartSquelchQuiet(rx);
        EXPECT_FALSE(engines::IsPocketBeepShown(rx, ArmTsql));
        // The arm number is bounded too: -1 and 4 are refused even for a valid receiver.
        EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, -1));
        EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, 4));
    }
    EXPECT_TRUE(link.Calls().empty());
    for (const core::ram_rx_s& ram : core::Ram.rx) {
        EXPECT_EQ(ram.PocketBeepArm[ArmTsql], 1);
        EXPECT_EQ(ram.PocketBeepHit, 1);
    }
}

} // namespace
} // namespace engines_testing
