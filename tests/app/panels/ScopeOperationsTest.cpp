/*
 * Runs the scope's keys and plot clicks through the key layer into the real scope engine, with a
 * fake clock, a counting view and fake receiver engines around it. A test starts the scope by key,
 * advances the clock and performs one scope step, then presses keys or clicks and reads the global
 * scope and receiver state. The fixture resets that state before and after each test because it
 * outlives the test.
 */
#include "app/panels/ScopeOperations.h"

#include "KeyLayerTest.h"
#include "app/core/BandMem.h"
#include "app/core/CoreClock.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"
#include "app/scope/ScopeView.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using core::RxMain;

// Replaces the view the engine calls, so a test can count the requests for a blinking save
// indicator without any window.
class CountingScopeView : public scope::ScopeView {
public:
    void StartSaveBlink() override { ++blinks; }
    int blinks = 0;
};

// The scope's keys and plot on the key layer, MAIN at 145 MHz with a 5-kHz
// step, the scope on the component panels.
class ScopeOperationsTest : public panels_test::KeyLayerTest {
protected:
    ScopeOperationsTest()
    {
        // Hands out addresses of members of this fixture, which stay valid until the destructor
        // body has run.
        core::InstallCoreClock(&clock);
        scope::InstallScopeView(&view);
        scope::ResetScopeEngine();
        core::ScopeSet = {};
        rxlogic::ControlBar.PanelMode = 0;
        rxlogic::ControlBar.LinkPowered = 1;
        // The step is written to the live state and to the band memory alike, so the two agree for
        // the current band.
        core::Sys[RxMain].Ts = 8;
        core::BandMem[RxMain][core::Sys[RxMain].Band].Ts = 8;
    }

    ~ScopeOperationsTest() override
    {
        // The engine is reset while its clock and view are still installed. Both are then taken
        // out, since the members they point to are destroyed right after this body.
        scope::ResetScopeEngine();
        core::ScopeSet = {};
        scope::InstallScopeView(nullptr);
        core::InstallCoreClock(nullptr);
    }

    // The start key alone is not enough for the tests: the clock has to move on, from 1000 to 1010
    // at first, and a scope step has to run.
    void StartAndStep()
    {
        Inject(panels::KeyScopeStart);
        clock.Advance(10);
        scope::ScopeStep();
    }

    // The plot position of the point k steps from the centre.
    static int32_t PointX(int k) { return scope::GetScopePlotWidth() / 2 + k * scope::CurrentGeometry().barWidth; }

    testing_support::FakeClock clock{1000};
    CountingScopeView view;
};

TEST_F(ScopeOperationsTest, KeysStartPauseStepAndStopTheScope)
{
    // With the scope off, none of these keys may start it.
    Inject(panels::KeyScopeStop);
    Inject(panels::KeyScopePause);
    Inject(panels::KeyScopeUp);
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindOff);

    StartAndStep();
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
    Inject(panels::KeyScopePause);
    EXPECT_EQ(core::Ram.ScopePaused, 1);
    Inject(panels::KeyScopeStart);
    EXPECT_EQ(core::Ram.ScopePaused, 0);
    Inject(panels::KeyScopeUp);
    // One step up from the cleared settings, although the same key was also pressed earlier while
    // the scope was off.
    EXPECT_EQ(core::ScopeSet.Span, 1);
    Inject(panels::KeyScopeTime);
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindTime);
    Inject(panels::KeyScopeStop);
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindOff);
}

TEST_F(ScopeOperationsTest, WhileLoggingStopAndKindKeysBlinkTheSaveIndicator)
{
    StartAndStep();
    ASSERT_EQ(scope::OpenScopeLog("/dev/null"), 0);
    // The key layer asks the fake engines about the log, so the real log's kind is copied over
    // after opening it and again after closing it.
    engines.scopeLogKind = scope::ScopeLogKind();
    Inject(panels::KeyScopeStop);
    Inject(panels::KeyScopeTime);
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
    // One blink for each refused key, while the scope keeps running in its frequency kind.
    EXPECT_EQ(view.blinks, 2);
    EXPECT_EQ(scope::ScopePanelState.blink, 3);
    Inject(panels::KeyScopeSaveStop);
    EXPECT_FALSE(scope::IsScopeLogOpen());
    engines.scopeLogKind = scope::ScopeLogKind();
    Inject(panels::KeyScopeStop);
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindOff);
}

TEST_F(ScopeOperationsTest, AClickTunesMainToThePointOrEndsWhatHoldsIt)
{
    struct Case {
        const char* name;
        std::function<void(testing_support::FakeEngines&)> setUp;
        int k;
        uint8_t result;
        uint32_t tunedTo;
        const char* request;
    };
    // Each step from the centre is 5 kHz: 3 gives 145015000 and -2 gives 144990000. Point 60 lies
    // outside the sweep, so nothing is tuned. A scan refuses the click, whereas a priority watch
    // goes back to the VFO and still tunes.
    const Case cases[] = {
        {"TunesToThePoint", nullptr, 3, rxlogic::ResultAccepted, 145015000, "RecenterAfc(0)"},
        {"BelowTheCentre", nullptr, -2, rxlogic::ResultAccepted, 144990000, "ClearPocketBeep(0)"},
        {"OutsideTheSweep", nullptr, 60, rxlogic::ResultSilent, 145000000, nullptr},
        {"ScanHoldsMain", [](auto& e) { e.scanKind[0] = rxlogic::ScanProgram; }, 1, rxlogic::ResultRefused, 145000000,
         "StopScan(0)"},
        {"MonitorHoldsMain", [](auto& e) { e.mcmState = rxlogic::McmScanning; }, 1, rxlogic::ResultRefused, 145000000,
         "StopMcm"},
        {"PrioOnTheVfoGoesBack", [](auto& e) { e.prioState[0] = rxlogic::PrioWatching; }, 1, rxlogic::ResultAccepted,
         145005000, "ReturnPrioToVfo(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the states set by the case before are put back by hand.
        engines.scanKind[RxMain] = rxlogic::ScanNone;
        engines.mcmState = rxlogic::McmOff;
        engines.prioState[RxMain] = rxlogic::PrioOff;
        engines.Clear();
        // Set before the scope starts, so that the sweep is centred on 145 MHz in every case.
        rxlogic::SetFrequency(145000000, RxMain);
        StartAndStep();
        // A std::function made from nullptr is empty, and calling it would throw.
        if (c.setUp)
            c.setUp(engines);
        EXPECT_EQ(panels::ScopePlotClick(PointX(c.k)), c.result);
        EXPECT_EQ(core::Sys[RxMain].Freq, c.tunedTo);
        if (c.request) {
            EXPECT_TRUE(engines.Has(c.request));
        }
        scope::StopScope();
    }
}

} // namespace
