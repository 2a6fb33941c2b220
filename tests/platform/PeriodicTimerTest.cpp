#include "platform/PeriodicTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using platform::PeriodicTimer;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto Prompt = 5s; // "at once", with room for a slow machine

// When each tick began; a test waits for the ticks it needs.
class TickLog {
public:
    void Tick()
    {
        std::lock_guard lock(mutex_);
        times_.push_back(SteadyClock::now());
        changed_.notify_all();
    }

    // The times of the first `count` ticks; fewer when they do not come.
    std::vector<SteadyClock::time_point> WaitFor(size_t count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return times_.size() >= count; });
        return {times_.begin(), times_.begin() + static_cast<ptrdiff_t>(std::min(count, times_.size()))};
    }

    size_t Count()
    {
        std::lock_guard lock(mutex_);
        return times_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SteadyClock::time_point> times_;
};

TEST(PeriodicTimer, TicksOncePerPeriodFromTheStart)
{
    TickLog log;
    PeriodicTimer timer;
    const auto start = SteadyClock::now();
    ASSERT_TRUE(timer.Start(20, [&] { log.Tick(); }));
    const auto ticks = log.WaitFor(10);
    timer.Stop();
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_GE(ticks.front() - start, 19ms) << "the first tick comes one period after the start";
    EXPECT_GE(ticks.back() - start, 195ms) << "ten ticks cannot come sooner than ten periods";
}

TEST(PeriodicTimer, MissedTicksAreSkippedNotBunched)
{
    TickLog log;
    SteadyClock::time_point slowTickEnd;
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(10, [&] {
        const bool first = log.Count() == 0;
        log.Tick();
        if (first) {
            std::this_thread::sleep_for(100ms); // overruns ten periods
            slowTickEnd = SteadyClock::now();
        }
    }));
    const auto ticks = log.WaitFor(5);
    timer.Stop();
    ASSERT_EQ(ticks.size(), 5u);
    // At most one tick follows the slow one at once; the rest keep the period.
    EXPECT_GE(ticks.back() - slowTickEnd, 20ms);
}

TEST(PeriodicTimer, StopWaitsForTheTickAndNoTickFollows)
{
    TickLog log;
    std::atomic<bool> inTick = false;
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(1, [&] {
        inTick = true;
        std::this_thread::sleep_for(2ms); // work, so that Stop is likely to meet a tick
        log.Tick();
        inTick = false;
    }));
    ASSERT_EQ(log.WaitFor(3).size(), 3u);
    timer.Stop();
    EXPECT_FALSE(inTick);
    EXPECT_FALSE(timer.Running());
    const size_t afterStop = log.Count();
    std::this_thread::sleep_for(50ms); // a window for a stray tick to show
    EXPECT_EQ(log.Count(), afterStop);
}

TEST(PeriodicTimer, StopCutsALongWaitShort)
{
    std::atomic<int> count = 0;
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(60'000, [&] { ++count; }));
    const auto start = SteadyClock::now();
    timer.Stop();
    EXPECT_LT(SteadyClock::now() - start, Prompt);
    EXPECT_EQ(count, 0);
}

TEST(PeriodicTimer, StartsOnlyWhenIdleAndWithAPeriod)
{
    PeriodicTimer timer;
    EXPECT_FALSE(timer.Start(0, [] {}));
    EXPECT_FALSE(timer.Running());

    ASSERT_TRUE(timer.Start(60'000, [] {}));
    EXPECT_TRUE(timer.Running());
    EXPECT_FALSE(timer.Start(60'000, [] {})) << "a running timer is not restarted";

    timer.Stop();
    EXPECT_FALSE(timer.Running());
    EXPECT_TRUE(timer.Start(60'000, [] {})) << "a stopped timer starts again";
}

} // namespace
