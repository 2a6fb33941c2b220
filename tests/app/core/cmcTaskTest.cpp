/*
 * Drives a cmcTask with a hand-moved clock and checks when its callback runs: at the set interval,
 * but not while stopped, detached, already inside a call or marked for deletion. Time moves only
 * through timers.Advance, and the callback reaches its Owner through the user pointer, where the
 * tests read the call count or add a step to run inside the call. A timer service must be
 * installed before a task is built, which the fixture sees to.
 */
#include "app/core/cmcTask.h"

#include "support/InternalFaultTrap.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::cmcTask;
using testing_support::FakeClock;
using testing_support::ManualTimerService;

// The callback's user data: counts the calls and runs an extra step in them.
struct Owner {
    int calls = 0;
    std::function<void(cmcTask&)> during;

    static void OnTask(void* user, cmcTask& task)
    {
        auto* owner = static_cast<Owner*>(user);
        ++owner->calls;
        if (owner->during)
            owner->during(task);
    }
};

class cmcTaskTest : public testing::Test {
protected:
    FakeClock clock;
    // Built from clock, so it must stay declared after it.
    ManualTimerService timers{clock};
    Owner owner;
};

TEST_F(cmcTaskTest, StartsStoppedAndRunsAtItsInterval)
{
    cmcTask task;
    task.SetCallback(Owner::OnTask, &owner);
    EXPECT_EQ(task.GetInterval(), -1);
    EXPECT_TRUE(task.IsStopped());
    timers.Advance(100);
    EXPECT_EQ(owner.calls, 0);

    task.SetInterval(50);
    EXPECT_FALSE(task.IsStopped());
    timers.Advance(200);
    // Calls fall 50, 100, 150 and 200 ms after the start, which makes four.
    EXPECT_EQ(owner.calls, 4);

    task.SetInterval(-1);
    EXPECT_TRUE(task.IsStopped());
    timers.Advance(200);
    EXPECT_EQ(owner.calls, 4);
}

TEST_F(cmcTaskTest, IntervalZeroRunsEveryMillisecond)
{
    cmcTask task;
    task.SetCallback(Owner::OnTask, &owner);
    task.SetInterval(0);
    timers.Advance(10);
    // Zero is reported back as 0 but acts like 1 ms, so 10 ms give 10 calls.
    EXPECT_EQ(owner.calls, 10);
    EXPECT_EQ(task.GetInterval(), 0);
}

TEST_F(cmcTaskTest, DetachClearsTheCallbackAndStops)
{
    cmcTask task;
    task.SetCallback(Owner::OnTask, &owner);
    task.SetInterval(10);
    task.Detach();
    EXPECT_EQ(task.GetInterval(), -1);
    task.SetInterval(10); // running again, but nobody is called
    timers.Advance(100);
    EXPECT_EQ(owner.calls, 0);
}

TEST_F(cmcTaskTest, DropsATimerEventThatArrivesWhileItsCallbackRuns)
{
    cmcTask task;
    task.SetCallback(Owner::OnTask, &owner);
    task.SetInterval(10);
    bool nested = false;
    owner.during = [&](cmcTask&) {
        if (nested)
            return;
        nested = true;
        // Three more due times pass while the first call still runs. They are dropped, not queued,
        // so the count is 1 until the next Advance.
        timers.Advance(30); // a nested event loop inside the callback
    };
    timers.Advance(10);
    EXPECT_EQ(owner.calls, 1);
    timers.Advance(10);
    EXPECT_EQ(owner.calls, 2);
}

TEST_F(cmcTaskTest, DeleteLaterEndsTheTaskAtItsNextEventEvenFromItsOwnCallback)
{
    // Not deleted here: after DeleteLater the task ends its own life.
    auto* task = new cmcTask;
    task->SetCallback(Owner::OnTask, &owner);
    task->SetInterval(20);
    owner.during = [](cmcTask& self) { self.DeleteLater(); };
    timers.Advance(20);
    EXPECT_EQ(owner.calls, 1);
    // The timer is still there, so the task was not destroyed inside its own callback.
    EXPECT_EQ(timers.TimerCount(), 1u);

    timers.Advance(1); // the next event deletes it without a call
    EXPECT_EQ(timers.TimerCount(), 0u);
    timers.Advance(100);
    EXPECT_EQ(owner.calls, 1);
}

TEST(cmcTaskWithoutService, IsAnInternalFault)
{
    EXPECT_EQ(testing_support::FaultMessageOf([] { cmcTask task; }), "No timer service is installed.");
}

} // namespace
