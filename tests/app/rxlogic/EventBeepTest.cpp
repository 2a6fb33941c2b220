/*
 * Checks event beeps on their two routes, the receiver link and the PC sound utility.
 * PlayEventBeep starts or stops a beep for one receiver, and SendBeep is the lower step that
 * writes to the link. A pocket beep keeps repeating from a timer, so a fake clock is advanced by
 * hand and the fixture's recorded link calls are compared afterwards.
 */
#include "app/rxlogic/EventBeep.h"

#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::RxMain;
using core::RxSub;
using Args = std::vector<std::vector<int64_t>>;

class EventBeepTest : public testing_support::ReceiverLogicTest {
protected:
    // The repeater lives outside the fixture and works on its timers, so the destructor has to
    // destroy it while timers and clock still exist. The clock is declared before timers because
    // timers is built on it.
    EventBeepTest() { rxlogic::CreatePocketBeepRepeater(timers); }
    ~EventBeepTest() override { rxlogic::DestroyPocketBeepRepeater(); }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
};

TEST_F(EventBeepTest, TheReceiversPocketBeepSoundsOncePerSecondThenStops)
{
    core::Setting.PocketBeepRepeat = 3;
    rxlogic::PlayEventBeep(rxlogic::EventBeepPocket, RxSub);
    const Args beep = {{5, 50}};
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), beep);
    EXPECT_TRUE(rxlogic::IsEventBeepPlaying());
    struct Step {
        uint32_t advance;
        size_t calls;
    };
    // Each step advances the clock and gives the total number of calls expected by then. Beeps
    // fall at 0, 1000 and 2000, the fourth call at 3000 is the stop, and a further 5000 adds
    // nothing.
    const Step timeline[] = {{999, 1}, {1, 2}, {999, 2}, {1, 3}, {1000, 4}, {5000, 4}};
    for (const Step& step : timeline) {
        timers.Advance(step.advance);
        EXPECT_EQ(link.CallsTo("RsSendBeep_Sub").size(), step.calls) << clock.TickCount();
    }
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), (Args{{5, 50}, {5, 50}, {5, 50}, {0, 50}}));
    EXPECT_TRUE(link.CallsTo("RsSendBeep").empty());
    EXPECT_FALSE(rxlogic::IsEventBeepPlaying());
}

TEST_F(EventBeepTest, AStopReachesTheReceiverWhoseBeepIsSounding)
{
    rxlogic::PlayEventBeep(rxlogic::EventBeepPocket, RxSub);
    timers.Advance(1000);
    // The stop names MAIN, yet it has to go to SUB, where the beep was started.
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), (Args{{5, 50}, {5, 50}, {0, 50}}));
    timers.Advance(5000);
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub").size(), 3u);
    EXPECT_FALSE(rxlogic::IsEventBeepPlaying());
}

TEST_F(EventBeepTest, APcRouteSoundsThroughTheSoundUtility)
{
    rxlogic::ControlBar.PcAudio = 1;
    rxlogic::PlayEventBeep(rxlogic::EventBeepPocket, RxMain);
    rxlogic::PlayEventBeep(rxlogic::EventBeepWx, RxSub);
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, RxSub);
    const std::vector<std::pair<int, int>> plays = {{rxlogic::SoundPocketBeep, 30}, {rxlogic::SoundWx, 0}};
    EXPECT_EQ(sounds.plays, plays);
    // Each of the three PlayEventBeep calls stops the sound utility first, the two that then play
    // a sound included.
    EXPECT_EQ(sounds.stops, 3);
    EXPECT_TRUE(link.Calls().empty());
}

TEST_F(EventBeepTest, NoStopGoesOutBeforeTheFirstBeep)
{
    rxlogic::SendBeep(rxlogic::ReceiverBeepStop, RxMain);
    EXPECT_TRUE(link.Calls().empty());
    rxlogic::PlayEventBeep(rxlogic::EventBeepWx, RxMain);
    rxlogic::SendBeep(rxlogic::ReceiverBeepStop, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendBeep"), (Args{{6, 50}, {0, 50}}));
}

TEST_F(EventBeepTest, ACallFromInsideAnEventBeepReturnsAtOnce)
{
    // With the latch already set, a stop goes out ahead of the new beep, which is why {0, 50}
    // precedes {6, 50} below.
    core::Ram.BeepLatch = 1;
    // The hook calls PlayEventBeep again while the outer call is still running. Unless the inner
    // call returned at once, it would stop the sounds itself and come back here.
    sounds.onStop = [] { rxlogic::PlayEventBeep(rxlogic::EventBeepStop, RxSub); };
    rxlogic::PlayEventBeep(rxlogic::EventBeepWx, RxMain);
    EXPECT_TRUE(link.CallsTo("RsSendBeep_Sub").empty());
    EXPECT_EQ(link.CallsTo("RsSendBeep"), (Args{{0, 50}, {6, 50}}));
}

} // namespace
