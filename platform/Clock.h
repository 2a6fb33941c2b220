#pragma once

#include <cstdint>

namespace platform {

// The millisecond tick counter and sleep that every engine takes its time
// from. The counter is 32 bits wide and wraps after about 49.7 days, as the
// engines expect; compare ticks by unsigned difference, never by order.
// The 64-bit count of the same milliseconds never wraps: for a schedule that
// must hold across any idle spell, however long.
class Clock {
public:
    virtual ~Clock() = default;
    // The low 32 bits of TickCount64.
    uint32_t TickCount() const { return static_cast<uint32_t>(TickCount64()); }
    virtual uint64_t TickCount64() const = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// The real clock: milliseconds of the monotonic clock.
Clock& SystemClock();

uint32_t GetTickCount();
uint64_t GetTickCount64();
void SleepMs(uint32_t ms);

} // namespace platform
