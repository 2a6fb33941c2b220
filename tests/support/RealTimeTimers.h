#pragma once

#include "app/core/TimerService.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace testing_support {

// The GUI thread's timers on the real clock, for runs against the real link:
// they fire only inside RunUntil, each when its period has passed. While it
// lives it is the core's timer service (the core's tick counter stays the
// system clock).
class RealTimeTimers final : public core::TimerService {
public:
    using Clock = std::chrono::steady_clock;

    RealTimeTimers() { core::InstallTimerService(this); }
    ~RealTimeTimers() override { core::InstallTimerService(nullptr); }
    RealTimeTimers(const RealTimeTimers&) = delete;
    RealTimeTimers& operator=(const RealTimeTimers&) = delete;

    std::unique_ptr<core::GuiTimer> CreateTimer(std::function<void()> onTimeout) override
    {
        const uint64_t id = nextId_++;
        slots_[id] = Slot{std::move(onTimeout)};
        return std::make_unique<Timer>(*this, id);
    }

    // Fires the timers as they fall due until the condition holds; false when
    // timeoutMs passed first.
    bool RunUntil(const std::function<bool()>& condition, uint32_t timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (Clock::now() >= deadline)
                return false;
            FireDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    struct Slot {
        std::function<void()> onTimeout;
        bool active = false;
        std::chrono::milliseconds period{1};
        Clock::time_point due;
    };

    class Timer final : public core::GuiTimer {
    public:
        Timer(RealTimeTimers& timers, uint64_t id) : timers_(timers), id_(id) {}
        ~Timer() override { timers_.slots_.erase(id_); }
        void Start(uint32_t periodMs) override
        {
            Slot& slot = timers_.slots_.at(id_);
            slot.active = true;
            slot.period = std::chrono::milliseconds(periodMs ? periodMs : 1);
            slot.due = Clock::now() + slot.period;
        }
        void Stop() override { timers_.slots_.at(id_).active = false; }
        bool IsActive() const override { return timers_.slots_.at(id_).active; }

    private:
        RealTimeTimers& timers_;
        uint64_t id_;
    };

    void FireDue()
    {
        const auto now = Clock::now();
        for (uint64_t id = 0; id < nextId_; ++id) {
            const auto slot = slots_.find(id);
            if (slot == slots_.end() || !slot->second.active || slot->second.due > now)
                continue;
            slot->second.due = now + slot->second.period;
            const std::function<void()> fire = slot->second.onTimeout; // the slot may go while it runs
            fire();
        }
    }

    std::map<uint64_t, Slot> slots_;
    uint64_t nextId_ = 1;
};

} // namespace testing_support
