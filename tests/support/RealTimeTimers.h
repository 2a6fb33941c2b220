#pragma once

#include "support/TimerTable.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace testing_support {

// The GUI thread's timers on the real clock, for runs against the real link:
// they fire only inside RunUntil, each when its period has passed. While it
// lives it is the core's timer service (the core's tick counter stays the
// system clock).
class RealTimeTimers final : public TimerTable {
public:
    // Fires the timers as they fall due until the condition holds; false when
    // timeoutMs passed first.
    bool RunUntil(const std::function<bool()>& condition, uint32_t timeoutMs)
    {
        const uint64_t deadline = NowMs() + timeoutMs;
        while (!condition()) {
            if (NowMs() >= deadline)
                return false;
            FireDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    uint64_t NowMs() const override
    {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
    }

    // Fires each running timer whose period has passed, in the order of
    // creation; its next period starts now.
    void FireDue()
    {
        const uint64_t now = NowMs();
        std::vector<uint64_t> ids;
        for (const auto& [id, slot] : slots_)
            ids.push_back(id);
        for (const uint64_t id : ids) {
            const auto slot = slots_.find(id);
            if (slot == slots_.end() || !slot->second.active || slot->second.due > now)
                continue;
            slot->second.due = now + slot->second.period;
            const std::function<void()> fire = slot->second.onTimeout; // the slot may go while it runs
            fire();
        }
    }

    const Clock::time_point start_ = Clock::now();
};

} // namespace testing_support
