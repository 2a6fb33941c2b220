#pragma once

#include <cstdint>

namespace platform {

// The millisecond tick counter and sleep that every engine takes its time
// from. The counter is 32 bits wide and wraps after about 49.7 days, as the
// engines expect; compare ticks by unsigned difference, never by order.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t TickCount() const = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// The real clock: milliseconds of the monotonic clock, truncated to 32 bits.
Clock& SystemClock();

uint32_t GetTickCount();
void SleepMs(uint32_t ms);

} // namespace platform
