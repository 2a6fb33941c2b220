#pragma once

#include "app/core/CoreClock.h"
#include "support/FakeClock.h"
#include "support/TimerTable.h"

#include <cstdint>
#include <functional>

namespace testing_support {

// Stands in for the GUI thread's event loop: its timers fire only inside
// Advance, each at its due time on the fake clock, in the order they fall
// due. While it lives it is the core's timer service and its clock is the
// core's tick counter. A timer may be destroyed, and Advance called again
// (a nested event loop), from inside a timer's handler.
class ManualTimerService final : public TimerTable {
public:
    explicit ManualTimerService(FakeClock& clock)
        : clock_(clock)
    {
        core::InstallCoreClock(&clock_);
    }

    ~ManualTimerService() override { core::InstallCoreClock(nullptr); }

    // Moves the clock by ms, firing the timers that fall due on the way.
    void Advance(uint32_t ms)
    {
        const uint64_t target = now_ + ms;
        for (;;) {
            auto due = slots_.end();
            for (auto it = slots_.begin(); it != slots_.end(); ++it) {
                if (it->second.active && it->second.due <= target && (due == slots_.end() || it->second.due < due->second.due))
                    due = it;
            }
            if (due == slots_.end())
                break;
            MoveTo(due->second.due);
            due->second.due += due->second.period;
            const std::function<void()> fire = due->second.onTimeout; // the slot may go while it runs
            fire();
        }
        MoveTo(target);
    }

private:
    uint64_t NowMs() const override { return now_; }

    void MoveTo(uint64_t time)
    {
        if (time <= now_)
            return;
        clock_.Advance(static_cast<uint32_t>(time - now_));
        now_ = time;
    }

    FakeClock& clock_;
    uint64_t now_ = 0;
};

} // namespace testing_support
