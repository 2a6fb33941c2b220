/*
 * Exercises timers made by the service, and a task built on it, by counting how often their
 * handlers run. The QTest waits process Qt events, which lets a timer fire while the test stands
 * still. Each test waits for the firings it needs, then waits longer to show that no more follow.
 */
#include "app/core/cmcTask.h"
#include "app/program/gui/QtTimerService.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace program_testing {
namespace {

constexpr int kTimerPatienceMs = 10000;

TEST(QtTimerServiceTest, FiresEveryPeriodUntilStopped)
{
    program::QtTimerService service;
    int fired = 0;
    const std::unique_ptr<core::GuiTimer> timer = service.CreateTimer([&] { ++fired; });
    EXPECT_FALSE(timer->IsActive());
    timer->Start(5);
    EXPECT_TRUE(timer->IsActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, kTimerPatienceMs));
    timer->Stop();
    const int stoppedAt = fired;
    // Ten periods of 5 ms: a timer that was still running would raise the count within this wait.
    QTest::qWait(50);
    EXPECT_EQ(fired, stoppedAt);
}

// The timer goes while its own handler runs: it fires no more, and what it
// held lives until the handler has returned.
TEST(QtTimerServiceTest, TimerDestroyedInItsOwnHandlerIsDeletedAfterwards)
{
    program::QtTimerService service;
    std::unique_ptr<core::GuiTimer> timer;
    int fired = 0;
    auto captured = std::make_shared<int>(7);
    // The closure holds its own copy of the pointer and reads it after the reset, so it has to
    // outlive the timer's owner.
    timer = service.CreateTimer([&, captured] {
        ++fired;
        timer.reset();
        EXPECT_EQ(*captured, 7);
    });
    timer->Start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, kTimerPatienceMs));
    QTest::qWait(30);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer);
}

TEST(QtTimerServiceTest, TaskEndsItselfFromItsCallback)
{
    program::QtTimerService service;
    int runs = 0;
    // Held by a raw pointer because the callback ends the task with DeleteLater; the test must not
    // touch it after that run.
    auto* task = new core::cmcTask(service);
    task->SetCallback(
        [](void* user, core::cmcTask& self) {
            ++*static_cast<int*>(user);
            self.Detach();
            self.DeleteLater();
        },
        &runs);
    task->SetInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, kTimerPatienceMs));
    QTest::qWait(30);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace program_testing
