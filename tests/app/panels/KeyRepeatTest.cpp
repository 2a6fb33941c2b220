/*
 * Checks how held dials, knobs, step keys and long-press keys repeat, on a fake clock. The repeat
 * code sets the period of a FakeRepeatTimer, and Run advances `now` by that period and calls
 * OnKeyRepeatTick by hand until the time is used up or the period becomes 0. Results are read from
 * the receiver state, the sounds and the repeat state. The repeat state outlasts a test, so the
 * fixture stops any repeat both before and after. Only the last test uses a real timer, which
 * posts messages to a window.
 */
#include "app/panels/KeyRepeat.h"

#include "KeyLayerTest.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeatTimer.h"
#include "app/panels/PeriodicKeyRepeatTimer.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/FakeRepeatTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace {

using namespace panels;
using core::RxMain;
using core::RxSub;
using core::Sys;

using testing_support::FakeRepeatTimer;

class KeyRepeatTest : public panels_test::KeyLayerTest {
protected:
    KeyRepeatTest()
    {
        ResetKeyRepeatTimer();
        StopKeyRepeat();
        // Cleared last, so that the list holds only the starts made by the test itself.
        timer.starts.clear();
    }
    // Runs while `timer` is still alive, because members are destroyed after this body.
    ~KeyRepeatTest() override { StopKeyRepeat(); }

    // Runs the fake clock for ms from now; returns the times (from the
    // start of the run) of the ticks after which `watched` gave a new value.
    std::vector<uint32_t> Run(uint32_t ms, const std::function<int64_t()>& watched)
    {
        std::vector<uint32_t> changes;
        const uint32_t end = now + ms;
        const uint32_t start = now;
        // The period is read again on each pass because a tick may change it or set it to 0. A
        // tick due exactly at the end still runs, so Run(200) with a period of 200 gives one tick.
        while (timer.period != 0 && now + timer.period <= end) {
            now += timer.period;
            // Read on both sides of the tick, so a tick that changes nothing is left out of the
            // result.
            const int64_t before = watched();
            OnKeyRepeatTick();
            if (watched() != before)
                changes.push_back(now - start);
        }
        // Time left over after the last tick is not carried on: the next Run waits a whole period
        // from its own start. Split a hold at multiples of the period, as the 650 and 50 ms runs
        // do with a period of 50.
        now = end;
        return changes;
    }

    // The gaps between successive times, the first from 0.
    static std::vector<uint32_t> Gaps(const std::vector<uint32_t>& times)
    {
        // For example, the times 200, 214, 228 and 242 become the gaps 200, 14, 14 and 14.
        std::vector<uint32_t> gaps;
        uint32_t previous = 0;
        for (uint32_t t : times) {
            gaps.push_back(t - previous);
            previous = t;
        }
        return gaps;
    }

    static int64_t MainFreq() { return Sys[RxMain].Freq; }
    static int64_t MainTs() { return Sys[RxMain].Ts; }
    static int64_t MainAfGain() { return Sys[RxMain].AfGainR; }
    static int64_t IfShift() { return core::Common.IfShift; }

    FakeRepeatTimer timer;
    uint32_t now = 0;
};

std::vector<uint32_t> Repeated(uint32_t value, int times)
{
    return std::vector<uint32_t>(static_cast<size_t>(times), value);
}

// A tuning step index with its size in Hz, and the gaps in ms between steps before and after the
// repeat speeds up.
struct DialCase {
    int ts;
    uint32_t stepHz;
    uint32_t early;
    uint32_t late;
};

TEST_F(KeyRepeatTest, TheDialRepeatsAfter400MsThenFasterAfter26Steps)
{
    for (const DialCase& c : {DialCase{8, 5000, 50, 30}, DialCase{4, 100, 30, 15}}) {
        rxlogic::SetTuningStep(c.ts, RxMain);
        const uint32_t from = Sys[RxMain].Freq;
        StartDialRepeat(RxMain, true);
        // The wait gives one step, then come 25 early and 5 late gaps, 31 steps in all. With the
        // 5000 Hz step that is 400 + 1250 + 150 = 1800 ms and a move of 155000 Hz.
        const uint32_t held = 400 + 25 * c.early + 5 * c.late;
        std::vector<uint32_t> expected = {400};
        const std::vector<uint32_t> early = Repeated(c.early, 25);
        const std::vector<uint32_t> late = Repeated(c.late, 5);
        expected.insert(expected.end(), early.begin(), early.end());
        expected.insert(expected.end(), late.begin(), late.end());
        EXPECT_EQ(Gaps(Run(held, MainFreq)), expected) << c.stepHz;
        EXPECT_EQ(Sys[RxMain].Freq, from + 31 * c.stepHz);
        EXPECT_TRUE(sounds.plays.empty());   // the repeat's steps are silent
        // Ends this hold so that the next case begins with the 400 ms wait again.
        StopKeyRepeat();
    }
}

TEST_F(KeyRepeatTest, TheDialRepeatEndsWhenTheCursorLeavesTheDial)
{
    StartDialRepeat(RxSub, false);
    const uint32_t from = Sys[RxSub].Freq;
    // Only the passing of time matters here, so the watched value is a constant and the result is
    // ignored.
    Run(400, [] { return int64_t{0}; });
    EXPECT_LT(Sys[RxSub].Freq, from);
    panelHooks.cursorOnDial = false;
    const uint32_t at = Sys[RxSub].Freq;
    Run(1000, [] { return int64_t{0}; });
    EXPECT_EQ(Sys[RxSub].Freq, at);
    EXPECT_EQ(timer.period, 0u);
    EXPECT_EQ(KeyRepeat.dialHeld[RxSub], 0);
}

TEST_F(KeyRepeatTest, AHeldStepKeyRepeatsAndItsReleaseAddsNoStep)
{
    const int64_t ts = MainTs();
    PressRepeatKey(KeyMainTsUp, ButtonLeft);
    // The period is 200 ms, so 650 ms hold three ticks and the last 50 ms fall short of a fourth.
    EXPECT_EQ(Run(650, MainTs), (std::vector<uint32_t>{200, 400, 600}));
    ReleaseRepeatKey(KeyMainTsUp, ButtonLeft);
    EXPECT_EQ(MainTs(), ts + 3);
    EXPECT_EQ(timer.period, 0u);
    EXPECT_EQ(core::Ram.RepeatRunning, 0);

    PressRepeatKey(KeyMainTsUp, ButtonLeft);   // a click shorter than the first period
    Run(150, MainTs);
    ReleaseRepeatKey(KeyMainTsUp, ButtonLeft);
    // No tick came within 150 ms, so here the release makes the one step. After the longer hold
    // above it made none.
    EXPECT_EQ(MainTs(), ts + 4);
}

// A release, the cursor leaving the key and the panel losing the focus each
// end the repeat.
TEST_F(KeyRepeatTest, TheStepKeyRepeatEnds)
{
    const std::vector<std::function<void()>> enders = {
        [] { ReleaseRepeatKey(KeyMainChUp, ButtonLeft); },
        [this] { panelHooks.cursorOnKey = false; },
        [] { CancelKeyRepeat(); },
    };
    for (const auto& end : enders) {
        // The second ender leaves the cursor off the key, so it is put back for each case.
        panelHooks.cursorOnKey = true;
        PressRepeatKey(KeyMainChUp, ButtonLeft);
        Run(200, [] { return int64_t{0}; });
        // Read after the first repeat step, so a later change could only come from a repeat that
        // did not end.
        const int32_t ch = Sys[RxMain].Ch;
        end();
        Run(1000, [] { return int64_t{0}; });
        EXPECT_EQ(Sys[RxMain].Ch, ch);
        EXPECT_EQ(timer.period, 0u);
        // For the first ender this is a second release, and for the others a release after the
        // repeat is over. None of them may step the channel.
        ReleaseRepeatKey(KeyMainChUp, ButtonLeft);
        EXPECT_EQ(Sys[RxMain].Ch, ch);
        EXPECT_EQ(KeyLayer.heldKey, KeyNone);
    }
}

TEST_F(KeyRepeatTest, ARightButtonStepKeyDoesNotRepeat)
{
    PressRepeatKey(KeyMainTsUp, ButtonRight);
    EXPECT_EQ(timer.period, 0u);
    ReleaseRepeatKey(KeyMainTsUp, ButtonRight);
}

TEST_F(KeyRepeatTest, MwHeldFor700MsWritesTheChannel)
{
    PressLongPressKey(KeyMainMw, ButtonLeft);
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk}); // the short action, at the press
    EXPECT_EQ(timer.period, 50u);
    // Thirteen ticks of 50 ms make 650 ms, one short of the 700 ms limit. The next tick writes the
    // channel and stops the timer, and the release then adds no sound.
    Run(650, [] { return int64_t{0}; });
    EXPECT_EQ(Sounds().size(), 1u);
    Run(50, [] { return int64_t{0}; });
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundWc}));
    EXPECT_EQ(timer.period, 0u);
    ReleaseLongPressKey(ButtonLeft);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(KeyRepeatTest, MclReleasedBefore700MsRunsOnlyTheShortAction)
{
    PressLongPressKey(KeySubMcl, ButtonLeft);
    Run(650, [] { return int64_t{0}; });
    // A release at 650 ms drops the pending long action, so a further second brings no other
    // sound. Index 1 of longPress belongs to SUB.
    ReleaseLongPressKey(ButtonLeft);
    Run(1000, [] { return int64_t{0}; });
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk});
    EXPECT_EQ(KeyRepeat.longPress[1], 0);
}

TEST_F(KeyRepeatTest, AKnobRepeatsEvery14MsAndSendsEachStep)
{
    Sys[RxMain].AfGainR = 100;
    StartKnobRepeat(KnobMainAfGain, true);
    // Cleared after the start, so the bit found below was set by the repeat steps.
    core::SendFlags = 0;
    // 242 ms is the 200 ms wait and three gaps of 14 ms. Those four ticks raise the gain from 100
    // to 112, 3 for each.
    EXPECT_EQ(Gaps(Run(242, MainAfGain)), (std::vector<uint32_t>{200, 14, 14, 14}));
    EXPECT_EQ(MainAfGain(), 112);
    EXPECT_NE(core::SendFlags & core::SendFlagBit, 0);
    EXPECT_TRUE(sounds.plays.empty());
}

TEST_F(KeyRepeatTest, AKnobAtTheEndOfItsRangeStopsAtOnce)
{
    Sys[RxMain].AfGainR = 0;
    StartKnobRepeat(KnobMainAfGain, false);
    EXPECT_TRUE(Run(1000, MainAfGain).empty());
    EXPECT_EQ(timer.period, 0u);
}

TEST_F(KeyRepeatTest, TheCompactPanelHasNoIfShiftKnob)
{
    rxlogic::ControlBar.PanelMode = rxlogic::PanelCompact;
    StartKnobRepeat(KnobIfShift, true);
    EXPECT_TRUE(Run(1000, IfShift).empty());
    EXPECT_EQ(timer.period, 0u);
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    // The same call now works, which shows that the arrangement alone held it back before.
    StartKnobRepeat(KnobIfShift, true);
    EXPECT_EQ(Run(200, IfShift).size(), 1u);
}

// Starting a second kind changes the period of the one timer; each tick
// runs the first active kind, the dial before the knob.
TEST_F(KeyRepeatTest, OneTimerDrivesEveryKind)
{
    StartDialRepeat(RxMain, true);
    StartKnobRepeat(KnobMainAfGain, true);
    PressLongPressKey(KeyMainMcl, ButtonLeft);
    EXPECT_EQ(timer.starts, (std::vector<uint32_t>{400, 200, 50}));
    const int32_t gain = Sys[RxMain].AfGainR;
    // The dial asked for 400 ms, but the period is now the 50 ms of the last start, so its step
    // comes at the first tick. The knob has to wait its turn and the gain stays as it was.
    EXPECT_EQ(Run(50, MainFreq).size(), 1u);
    EXPECT_EQ(Sys[RxMain].AfGainR, gain);
    StopKeyRepeat();
    EXPECT_EQ(timer.period, 0u);
    EXPECT_EQ(KeyRepeat.knobKind, KnobNone);
    EXPECT_EQ(KeyRepeat.longPress[0], 0);
}

TEST_F(KeyRepeatTest, WithoutATimerNothingRepeats)
{
    InstallKeyRepeatTimer(nullptr);
    StartDialRepeat(RxMain, true);
    EXPECT_EQ(KeyRepeat.interval, 0u);
    // Puts the fixture's timer back before the teardown calls StopKeyRepeat.
    InstallKeyRepeatTimer(&timer);
}

TEST(PeriodicKeyRepeatTimer, PostsTheTickMessageToTheControlBar)
{
    std::atomic<int> ticks{0};
    const platform::WindowHandle bar =
        platform::CreateMessageWindow([&](uint32_t message, platform::WParam, platform::LParam) {
            if (message == KeyRepeatMessage)
                ++ticks;
            return platform::MessageResult{};
        });
    {
        // The inner block ends the timer's life before the window it posts to is destroyed.
        PeriodicKeyRepeatTimer timer(bar);
        ASSERT_TRUE(timer.Start(5));
        // A wait that runs out ends the loop, so a timer that posts nothing fails the count at the
        // end instead of hanging the test.
        while (ticks < 2 && platform::WaitForMessage(bar, 5000))
            platform::PumpMessages(bar);
        timer.Stop();
    }
    platform::DestroyMessageWindow(bar);
    EXPECT_GE(ticks.load(), 2);
}

} // namespace
