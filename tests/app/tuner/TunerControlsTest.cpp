#include "app/tuner/ScanBlink.h"
#include "app/tuner/ScanKnobs.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/TunerKeys.h"

#include "app/core/ChangeFlags.h"
#include "app/core/CoreClock.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/Tuning.h"
#include "support/FakeClock.h"
#include "support/FakeRepeatTimer.h"
#include "support/ReceiverLogicFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using core::RxMain;
using core::RxSub;

// The key layer idle on the receiver logic's fixture, MAIN at 145 MHz, the
// repeat timer and the clock fake.
class TunerControlsTest : public testing_support::ReceiverLogicTest {
protected:
    TunerControlsTest()
    {
        core::InstallCoreClock(&clock);
        panels::ResetPanelKeyState();
        panels::ResetKeyRepeatTimer();
        panels::StopKeyRepeat();
        rxlogic::SetFrequency(145000000, RxMain);
    }
    ~TunerControlsTest() override
    {
        panels::StopKeyRepeat();
        panels::ResetPanelKeyState();
        core::InstallCoreClock(nullptr);
    }

    testing_support::FakeClock clock{1000};
    testing_support::FakeRepeatTimer timer;
};

// Each step turns the dial 5 degrees and reaches the dial's operation; a
// press holds the dial for its repeat, the other sources do not.
TEST_F(TunerControlsTest, DialStepsTurnTheDialAndTune)
{
    tuner::TunerDial dial;
    const uint32_t start = core::Sys[RxMain].Freq;
    dial.Step(RxMain, false, true, int32_t(tuner::DialSource::Press));
    EXPECT_EQ(dial.Angle(RxMain), -5);
    EXPECT_LT(core::Sys[RxMain].Freq, start);
    EXPECT_EQ(panels::KeyRepeat.dialHeld[RxMain], 1);
    EXPECT_EQ(timer.period, 400u);
    panels::StopKeyRepeat();
    for (const int32_t source : {1, 2, 3}) {
        dial.Step(RxMain, true, true, source);
        EXPECT_EQ(panels::KeyRepeat.dialHeld[RxMain], 0) << source;
    }
    EXPECT_EQ(dial.Angle(RxMain), 10);
    EXPECT_GT(core::Sys[RxMain].Freq, start);
    // Not a source: nothing moves.
    const uint32_t tuned = core::Sys[RxMain].Freq;
    dial.Step(RxMain, true, false, 4);
    EXPECT_EQ(dial.Angle(RxMain), 10);
    EXPECT_EQ(core::Sys[RxMain].Freq, tuned);
    EXPECT_EQ(dial.Angle(RxSub), 0);
}

TEST_F(TunerControlsTest, ScanKnobsStepByFiveWithinTheirRange)
{
    const struct {
        const char* name;
        void (*step)(int, bool, bool, int32_t);
        int32_t core::scanset_s::*value;
    } knobs[] = {{"Speed", tuner::StepScanSpeed, &core::scanset_s::Speed},
                 {"Delay", tuner::StepScanDelay, &core::scanset_s::Delay}};
    for (const auto& knob : knobs) {
        for (const int rx : {RxMain, RxSub}) {
            int32_t& value = core::ScanSet[rx].*knob.value;
            value = 50;
            knob.step(rx, true, false, 0);
            EXPECT_EQ(value, 55) << knob.name << rx;
            knob.step(rx, false, false, 2);
            knob.step(rx, false, false, 3);
            EXPECT_EQ(value, 45) << knob.name << rx;
            value = 100;
            knob.step(rx, true, false, 0);
            EXPECT_EQ(value, 100) << knob.name << rx;
        }
    }
}

// At the end of its range the repeat stops and sends nothing; a press there
// still sends its key.
TEST_F(TunerControlsTest, TheScanKnobRepeatEndsAtTheEndOfTheRange)
{
    core::ScanSet[RxMain].Speed = 0;
    tuner::StepScanSpeed(RxMain, false, true, 0);
    EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainScanSpeedDown);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobMainScanSpeed);
    EXPECT_EQ(panels::KeyRepeat.knobDirection, 2);
    EXPECT_EQ(timer.period, 200u);
    panels::KeyLayer.pendingKey = panels::KeyNone;
    tuner::StepScanSpeed(RxMain, false, false, 1);
    EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyNone);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobNone);
    EXPECT_EQ(timer.period, 0u);
    core::ScanSet[RxSub].Delay = 95;
    tuner::StepScanDelay(RxSub, true, false, 1);
    EXPECT_EQ(core::ScanSet[RxSub].Delay, 100);
}

TEST_F(TunerControlsTest, AStepPickReachesTheStepOperation)
{
    tuner::PickTuningStep(RxMain, 16);
    EXPECT_EQ(core::Sys[RxMain].Ts, 16);
    tuner::PickTuningStep(RxMain, tuner::UserStepSettingItem);
    EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainUserTsPick);
    EXPECT_EQ(panels::KeyLayer.menuParameter, tuner::UserStepSettingItem);
    EXPECT_EQ(core::Sys[RxMain].Ts, 16);
}

// Held with the left button the step keys repeat; the TS keys stop only
// when no key is held any more, the channel and bank keys at their release.
TEST_F(TunerControlsTest, StepKeysRepeatWhileHeldWithTheLeftButton)
{
    const struct {
        uint16_t code;
        uint8_t button;
        int32_t kind;
    } cases[] = {
        {panels::KeyMainTsUp, panels::ButtonLeft, 9},   {panels::KeySubTsDown, panels::ButtonLeft, 12},
        {panels::KeyMainChUp, panels::ButtonLeft, 5},   {panels::KeySubBankDown, panels::ButtonLeft, 4},
        {panels::KeyMainChUp, panels::ButtonRight, 0},  {panels::KeyMainDup, panels::ButtonLeft, 0},
    };
    for (const auto& c : cases) {
        tuner::TunerKeyDown(c.code, c.button);
        EXPECT_EQ(panels::KeyRepeat.keyKind, c.kind) << c.code;
        EXPECT_EQ(timer.period, c.kind ? 200u : 0u) << c.code;
        tuner::TunerKeyUp(c.code, c.button);
        EXPECT_EQ(panels::KeyRepeat.keyKind, 0) << c.code;
        EXPECT_EQ(timer.period, 0u) << c.code;
        EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone) << c.code;
    }
}

// MCL and MW act at the press; with the left button the long press is
// timed, and the release, with the button released, ends it.
TEST_F(TunerControlsTest, MclAndMwTimeTheirLongPress)
{
    tuner::TunerKeyDown(panels::KeySubMw, panels::ButtonLeft);
    EXPECT_EQ(panels::KeyRepeat.longPress[3], 1);
    EXPECT_EQ(timer.period, 50u);
    tuner::TunerKeyUp(panels::KeySubMw, panels::ButtonLeft);
    EXPECT_EQ(panels::KeyRepeat.longPress[3], 0);
    tuner::TunerKeyDown(panels::KeyMainMcl, panels::ButtonRight);
    EXPECT_EQ(panels::KeyRepeat.longPress[0], 0);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyMainMcl);
    tuner::TunerKeyUp(panels::KeyMainMcl, panels::ButtonRight);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
}

TEST_F(TunerControlsTest, TheConditionBlinksWhileTheReceiverIsBusyWithAWatch)
{
    tuner::ScanBlink blink;
    const auto phases = [&](int ticks) {
        std::vector<bool> seen;
        for (int i = 0; i < ticks; ++i) {
            blink.Tick();
            seen.push_back(blink.Phase(RxSub));
            clock.Advance(250);
        }
        return seen;
    };
    using testing::ElementsAre;
    EXPECT_THAT(phases(2), ElementsAre(false, false));
    engines.prioState[RxSub] = rxlogic::PrioWatching;
    core::RefreshFlags = 0;
    EXPECT_THAT(phases(5), ElementsAre(true, true, false, false, true));
    EXPECT_NE(core::RefreshFlags, 0);
    EXPECT_FALSE(blink.Phase(RxMain));
    // The phase stays where it is when the watch ends.
    engines.prioState[RxSub] = rxlogic::PrioOff;
    EXPECT_THAT(phases(3), ElementsAre(true, true, true));
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    blink.Tick();
    EXPECT_TRUE(blink.Phase(RxMain));
}

} // namespace
