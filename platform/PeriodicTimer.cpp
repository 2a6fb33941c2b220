#include "platform/PeriodicTimer.h"

#include <chrono>

namespace platform {

bool PeriodicTimer::Start(uint32_t periodMs, Callback callback)
{
    if (periodMs == 0 || !callback)
        return false;
    const auto period = std::chrono::milliseconds(periodMs);
    // Each turn of the thread waits for one deadline and runs one tick.
    return thread_.Start([period, callback = std::move(callback),
                          next = std::chrono::steady_clock::now() + period](const StopToken& stop) mutable {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        if (wait.count() > 0 && stop.WaitFor(static_cast<uint32_t>(wait.count())))
            return;
        callback();
        next += period;
        const auto now = std::chrono::steady_clock::now();
        if (now > next)
            next += (now - next) / period * period; // skip the ticks that were missed
    });
}

void PeriodicTimer::Stop()
{
    thread_.Stop();
}

} // namespace platform
