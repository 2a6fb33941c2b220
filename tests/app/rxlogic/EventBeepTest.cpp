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
    EventBeepTest() { core::CreatePocketBeepRepeater(timers); }
    ~EventBeepTest() override { core::DestroyPocketBeepRepeater(); }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
};

TEST_F(EventBeepTest, TheReceiversPocketBeepSoundsOncePerSecondThenStops)
{
    core::Setting.PocketBeepRepeat = 3;
    core::PlayEventBeep(core::EventBeepPocket, RxSub);
    const Args beep = {{5, 50}};
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), beep);
    EXPECT_TRUE(core::IsEventBeepPlaying());
    struct Step {
        uint32_t advance;
        size_t calls;
    };
    const Step timeline[] = {{999, 1}, {1, 2}, {999, 2}, {1, 3}, {1000, 4}, {5000, 4}};
    for (const Step& step : timeline) {
        timers.Advance(step.advance);
        EXPECT_EQ(link.CallsTo("RsSendBeep_Sub").size(), step.calls) << clock.TickCount();
    }
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), (Args{{5, 50}, {5, 50}, {5, 50}, {0, 50}}));
    EXPECT_TRUE(link.CallsTo("RsSendBeep").empty());
    EXPECT_FALSE(core::IsEventBeepPlaying());
}

TEST_F(EventBeepTest, AStopReachesTheReceiverWhoseBeepIsSounding)
{
    core::PlayEventBeep(core::EventBeepPocket, RxSub);
    timers.Advance(1000);
    core::PlayEventBeep(core::EventBeepStop, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub"), (Args{{5, 50}, {5, 50}, {0, 50}}));
    timers.Advance(5000);
    EXPECT_EQ(link.CallsTo("RsSendBeep_Sub").size(), 3u);
    EXPECT_FALSE(core::IsEventBeepPlaying());
}

TEST_F(EventBeepTest, APcRouteSoundsThroughTheSoundUtility)
{
    core::ControlBar.PcAudio = 1;
    core::PlayEventBeep(core::EventBeepPocket, RxMain);
    core::PlayEventBeep(core::EventBeepWx, RxSub);
    core::PlayEventBeep(core::EventBeepStop, RxSub);
    const std::vector<std::pair<int, int>> plays = {{core::SoundPocketBeep, 30}, {core::SoundWx, 0}};
    EXPECT_EQ(sounds.plays, plays);
    EXPECT_EQ(sounds.stops, 3);
    EXPECT_TRUE(link.Calls().empty());
}

TEST_F(EventBeepTest, NoStopGoesOutBeforeTheFirstBeep)
{
    core::SendBeep(core::ReceiverBeepStop, RxMain);
    EXPECT_TRUE(link.Calls().empty());
    core::PlayEventBeep(core::EventBeepWx, RxMain);
    core::SendBeep(core::ReceiverBeepStop, RxMain);
    EXPECT_EQ(link.CallsTo("RsSendBeep"), (Args{{6, 50}, {0, 50}}));
}

TEST_F(EventBeepTest, ACallFromInsideAnEventBeepReturnsAtOnce)
{
    core::Ram.BeepLatch = 1;
    sounds.onStop = [] { core::PlayEventBeep(core::EventBeepStop, RxSub); };
    core::PlayEventBeep(core::EventBeepWx, RxMain);
    EXPECT_TRUE(link.CallsTo("RsSendBeep_Sub").empty());
    EXPECT_EQ(link.CallsTo("RsSendBeep"), (Args{{0, 50}, {6, 50}}));
}

} // namespace
