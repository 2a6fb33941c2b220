/*
 * Tells which waiting bytes are due by counting whole byte times from nextDue_, which Spend
 * advances.
 */
#include "sim/LineTime.h"

namespace sim {

LineTime::LineTime(uint32_t bytesPerSecond)
    : byteTime_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / bytesPerSecond)
{
}

void LineTime::Restart(Clock::time_point now)
{
    nextDue_ = now + byteTime_;
}

size_t LineTime::Due(Clock::time_point now) const
{
    if (now < nextDue_)
        return 0;
    // At 2.5 byte times past nextDue_ this gives 2 + 1 = 3.
    return static_cast<size_t>((now - nextDue_) / byteTime_) + 1;
}

void LineTime::Spend(size_t count)
{
    nextDue_ += static_cast<int64_t>(count) * byteTime_;
}

} // namespace sim
