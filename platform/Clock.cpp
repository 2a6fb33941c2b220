/*
 * Reads milliseconds from the steady clock, so setting the wall clock does not move the ticks. The
 * Clock object and the free functions give the same count.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class SystemSteadyClock final : public Clock {
public:
    uint64_t TickCount64() const override { return GetTickCount64(); }
    void Sleep(uint32_t ms) override { SleepMs(ms); }
};

} // namespace

Clock& SystemClock()
{
    static SystemSteadyClock clock;
    return clock;
}

uint32_t GetTickCount()
{
    // Keeps the low 32 bits, so 4294967295 is followed by 0.
    return static_cast<uint32_t>(GetTickCount64());
}

uint64_t GetTickCount64()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
