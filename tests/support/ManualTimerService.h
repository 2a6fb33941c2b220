#pragma once

#include "app/core/CoreClock.h"
#include "app/core/TimerService.h"
#include "support/FakeClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace testing_support {

// Stands in for the GUI thread's event loop: its timers fire only inside
// Advance, each at its due time on the fake clock, in the order they fall
// due. While it lives it is the core's timer service and its clock is the
// core's tick counter. A timer may be destroyed, and Advance called again
// (a nested event loop), from inside a timer's handler.
class ManualTimerService final : public core::TimerService {
public:
    explicit ManualTimerService(FakeClock& clock)
        : clock_(clock)
    {
        core::InstallTimerService(this);
        core::InstallCoreClock(&clock_);
    }

    ~ManualTimerService() override
    {
        core::InstallCoreClock(nullptr);
        core::InstallTimerService(nullptr);
    }

    ManualTimerService(const ManualTimerService&) = delete;
    ManualTimerService& operator=(const ManualTimerService&) = delete;

    std::unique_ptr<core::GuiTimer> CreateTimer(std::function<void()> onTimeout) override
    {
        const uint64_t id = nextId_++;
        slots_[id] = Slot{std::move(onTimeout)};
        return std::make_unique<Timer>(*this, id);
    }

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

    // Timers that exist, running or not.
    size_t TimerCount() const { return slots_.size(); }

private:
    struct Slot {
        std::function<void()> onTimeout;
        bool active = false;
        uint32_t period = 0;
        uint64_t due = 0;
    };

    class Timer final : public core::GuiTimer {
    public:
        Timer(ManualTimerService& service, uint64_t id) : service_(service), id_(id) {}
        ~Timer() override { service_.slots_.erase(id_); }
        void Start(uint32_t periodMs) override
        {
            Slot& slot = service_.slots_.at(id_);
            slot.active = true;
            slot.period = periodMs ? periodMs : 1;
            slot.due = service_.now_ + slot.period;
        }
        void Stop() override { service_.slots_.at(id_).active = false; }
        bool IsActive() const override { return service_.slots_.at(id_).active; }

    private:
        ManualTimerService& service_;
        uint64_t id_;
    };

    void MoveTo(uint64_t time)
    {
        if (time <= now_)
            return;
        clock_.Advance(static_cast<uint32_t>(time - now_));
        now_ = time;
    }

    FakeClock& clock_;
    std::map<uint64_t, Slot> slots_;
    uint64_t nextId_ = 1;
    uint64_t now_ = 0;
};

} // namespace testing_support
