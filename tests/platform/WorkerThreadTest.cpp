/*
 * Starts a worker whose body is called again and again until a stop, and checks how stopping acts
 * on a waiting, a repeating and a self-stopping body. Test and body share an atomic turn count,
 * which tells the test that the body has run. The clock cases cover real sleep and the wrap of
 * 32-bit ticks.
 */
#include "platform/Clock.h"
#include "platform/WorkerThread.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(WorkerThread, StopReturnsPromptlyWhileTheBodyWaits)
{
    platform::WorkerThread thread;
    std::atomic<int> turns{0};
    ASSERT_TRUE(thread.Start([&](const platform::StopToken& stop) {
        ++turns;
        stop.WaitFor(60000); // a long wait that only a stop cuts short
    }));
    EXPECT_FALSE(thread.Start([](const platform::StopToken&) {})) << "one thread at a time";
    // Without a first turn, Stop could come before the body ran and no wait would be cut short.
    while (turns == 0)
        platform::SleepMs(1);

    const uint32_t start = platform::GetTickCount();
    thread.Stop();
    EXPECT_LT(platform::GetTickCount() - start, 5000u);
    EXPECT_FALSE(thread.Running());
    EXPECT_EQ(turns, 1);
}

TEST(WorkerThread, BodyRepeatsUntilStoppedAndCanStartAgain)
{
    platform::WorkerThread thread;
    std::atomic<int> turns{0};
    auto body = [&](const platform::StopToken& stop) {
        ++turns;
        stop.WaitFor(1);
    };
    ASSERT_TRUE(thread.Start(body));
    while (turns < 3)
        platform::SleepMs(1);
    thread.Stop();
    // Read only after Stop has returned; an earlier reading could miss a turn still under way.
    const int afterStop = turns;
    platform::SleepMs(20);
    EXPECT_EQ(turns, afterStop) << "no turn after Stop returned";

    ASSERT_TRUE(thread.Start(body));
    while (turns < afterStop + 3)
        platform::SleepMs(1);
    thread.Stop();
}

TEST(WorkerThread, BodyMayStopItsOwnThread)
{
    platform::WorkerThread thread;
    std::atomic<int> turns{0};
    ASSERT_TRUE(thread.Start([&](const platform::StopToken&) {
        // The body runs on the very thread being stopped, which cannot join itself, so the join is
        // left to a Stop from outside.
        if (++turns == 2)
            thread.Stop();
    }));
    while (thread.Running())
        platform::SleepMs(1);
    thread.Stop(); // joins the finished thread
    EXPECT_EQ(turns, 2);
}

TEST(Clock, SystemTicksFollowSleep)
{
    const uint32_t start = platform::SystemClock().TickCount();
    platform::SystemClock().Sleep(20);
    const uint32_t elapsed = platform::SystemClock().TickCount() - start;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
}

TEST(Clock, FakeClockWrapsAtThirtyTwoBits)
{
    testing_support::FakeClock clock(0xFFFFFFF0u);
    const uint32_t start = clock.TickCount();
    clock.Sleep(0x20);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, which keeps only 0x10 in 32 bits.
    EXPECT_EQ(clock.TickCount(), 0x10u);
    EXPECT_EQ(clock.TickCount() - start, 0x20u) << "unsigned difference survives the wrap";
}

} // namespace
