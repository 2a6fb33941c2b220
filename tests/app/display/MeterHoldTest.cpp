#include "app/display/MeterHold.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/display/LevelMaps.h"
#include "app/rxlogic/ReasonManagers.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::RxMain;

// The lowest level that shows the segment count.
int LevelOf(int segments)
{
    for (int level = 0; level < 256; ++level) {
        if (display::LevelToMeterSegments(level) == segments)
            return level;
    }
    return -1;
}

class MeterHoldTest : public testing_support::ReceiverLogicTest {
protected:
    int32_t Shown() const { return core::Ram.rx[RxMain].SmeterShown; }

    testing_support::FakeClock clock{5000};
    testing_support::ManualTimerService timers{clock};
};

TEST_F(MeterHoldTest, RisesAtOnceAndFallsOneSegmentEachTenMs)
{
    ASSERT_GE(LevelOf(10), 0);
    display::UpdateMeterHold(LevelOf(10), RxMain);
    EXPECT_EQ(Shown(), 10);
    // Polled as the command flush does, at 10 ms and at odd times: the part
    // of a 10-ms unit already gone counts toward the next drop.
    struct Poll {
        uint32_t afterMs;
        int32_t shown;
    };
    const Poll polls[] = {{10, 9}, {10, 8}, {25, 6}, {5, 5}, {3, 5}, {7, 4}, {10, 3}, {100, 0}};
    for (const Poll& poll : polls) {
        timers.Advance(poll.afterMs);
        display::UpdateMeterHold(LevelOf(0), RxMain);
        EXPECT_EQ(Shown(), poll.shown) << poll.afterMs;
    }
    // Not below the reading.
    display::UpdateMeterHold(LevelOf(8), RxMain);
    timers.Advance(50);
    display::UpdateMeterHold(LevelOf(6), RxMain);
    EXPECT_EQ(Shown(), 6);
}

TEST_F(MeterHoldTest, HiddenMeterSinksToZero)
{
    display::UpdateMeterHold(LevelOf(12), RxMain);
    rxlogic::SetSmeterHideReason(rxlogic::ReasonHold, true, RxMain);
    timers.Advance(30);
    display::UpdateMeterHold(LevelOf(12), RxMain);
    EXPECT_EQ(Shown(), 9);
    timers.Advance(200);
    display::UpdateMeterHold(LevelOf(12), RxMain);
    EXPECT_EQ(Shown(), 0);
}

} // namespace
