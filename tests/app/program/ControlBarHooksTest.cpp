/*
 * Runs ControlBarHooks against a real EngineSet whose time comes from a FakeClock and manual
 * timers. Calls go through the hooks and results are read from the engine set or core::Sys, so a
 * pass shows that a hook reached the installed engines.
 */
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/LevelMaps.h"
#include "app/engines/EngineSet.h"
#include "app/program/ControlBarHooks.h"
#include "app/rxlogic/BandPlan.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace program_testing {
namespace {

using core::RxMain;

constexpr uint32_t HooksBase = 145000000;

// The control bar's own answers reach the installed engines: the heartbeat's
// steps and the switches of power-on and power-off.
class ControlBarHooksTest : public testing_support::ReceiverLogicTest {
protected:
    ControlBarHooksTest()
    {
        // The set replaces the engines installed by the base fixture. The destructor puts those
        // back before the set, a member of this class, is destroyed.
        rxlogic::InstallEngineHooks(&set);
        core::Sys[RxMain].Freq = HooksBase;
        core::Sys[RxMain].Mode = 5;
        core::Sys[RxMain].Filter = 2;
        core::Sys[RxMain].Band = rxlogic::GetBandIndex(HooksBase, RxMain);
    }
    ~ControlBarHooksTest() override { rxlogic::InstallEngineHooks(&engines); }

    testing_support::FakeClock clock{1000};
    testing_support::ManualTimerService timers{clock};
    engines::EngineSet set{engines::MeterScale{display::LevelToMeterSegments, display::MeterSegmentsToSignalClass,
                                               display::MeterSegmentsToBarLength},
                           timers};
    program::ControlBarHooks hooks;
};

TEST_F(ControlBarHooksTest, SwitchesAndStepsTheWatchEngines)
{
    hooks.StartWxWatch(RxMain);
    EXPECT_TRUE(hooks.IsWxWatchEnabled(RxMain));
    EXPECT_EQ(set.WxState(RxMain), rxlogic::WxWatching);
    hooks.StopWxWatch(RxMain);
    EXPECT_FALSE(hooks.IsWxWatchEnabled(RxMain));
    EXPECT_EQ(set.WxState(RxMain), rxlogic::WxOff);

    // The heartbeat's step corrects without the AFC's own timer.
    core::Ram.rx[RxMain].CentreMeter = 120;
    // With CentreMeter at 120, one AfcTask step after 500 ms lowers Freq from 145000000 to
    // 144999900. Switching AFC off brings the starting frequency back.
    hooks.SetAfcEnabled(RxMain, true);
    clock.Advance(500);
    hooks.AfcTask(RxMain);
    EXPECT_EQ(core::Sys[RxMain].Freq, HooksBase - 100);
    hooks.SetAfcEnabled(RxMain, false);
    EXPECT_EQ(core::Sys[RxMain].Freq, HooksBase);
}

} // namespace
} // namespace program_testing
