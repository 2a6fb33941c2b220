/*
 * Checks a millisecond countdown, including its end, a restart from idle and the wrap of the
 * 32-bit counter under it. The fixture installs its fake clock as the core clock before each test,
 * so Remaining changes only when a test moves that clock.
 */
#include "app/core/cmcTick.h"

#include "app/core/CoreClock.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

using core::cmcTick;
using testing_support::FakeClock;

class cmcTickTest : public testing::Test {
protected:
    void SetUp() override { core::InstallCoreClock(&clock); }
    // Uninstalled while the clock still exists, so no pointer to a destroyed clock is left behind.
    void TearDown() override { core::InstallCoreClock(nullptr); }

    FakeClock clock;
    cmcTick tick;
};

TEST_F(cmcTickTest, CountsDownAndExpiresExactlyOnce)
{
    tick.Start(1000);
    clock.Advance(1);
    EXPECT_EQ(tick.Remaining(), 999);
    clock.Advance(998);
    EXPECT_EQ(tick.Remaining(), 1);
    EXPECT_TRUE(tick.IsRunning());

    clock.Advance(1);
    EXPECT_EQ(tick.Remaining(), 0);
    EXPECT_FALSE(tick.IsRunning());
    clock.Advance(1);
    EXPECT_EQ(tick.Remaining(), 0);
}

TEST_F(cmcTickTest, RunsAcrossTheWrapOfTheTickCounter)
{
    // The counter stands at 0xFFFFFFFB, so 10 ms later it reads 5; the ASSERT makes sure that the
    // wrap took place.
    clock.Set(0xFFFFFFFFu - 4); // 5 ms before the wrap
    tick.Start(1000);
    clock.Advance(10);
    ASSERT_LT(clock.TickCount(), 100u);
    EXPECT_EQ(tick.Remaining(), 990);
    clock.Advance(990);
    EXPECT_EQ(tick.Remaining(), 0);
}

TEST_F(cmcTickTest, IdleOrZeroDeadlineHasNothingLeft)
{
    EXPECT_EQ(tick.Remaining(), 0);
    tick.Start(0);
    EXPECT_EQ(tick.Remaining(), 0);
    EXPECT_FALSE(tick.IsRunning());
    tick.Start(50);
    tick.Reset();
    EXPECT_EQ(tick.Remaining(), 0);
}

TEST_F(cmcTickTest, MeasuresElapsedSecondsFromALongDeadline)
{
    tick.Start(1000000);
    clock.Advance(2999);
    // After 2999 ms 997001 are left, still above 997000; the next millisecond completes the third
    // second.
    EXPECT_GT(tick.Remaining(), 1000000 - 3 * 1000);
    clock.Advance(1);
    EXPECT_LE(tick.Remaining(), 1000000 - 3 * 1000);
}

} // namespace
