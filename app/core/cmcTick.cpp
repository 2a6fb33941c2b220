/*
 * Measures a one-shot deadline from a stored start tick and stops itself when read after expiry.
 */
#include "app/core/cmcTick.h"

#include "app/core/CoreClock.h"

namespace core {

void cmcTick::Reset()
{
    duration_ = 0;
    start_ = 0;
    running_ = false;
}

void cmcTick::Start(int ms)
{
    duration_ = ms;
    start_ = CoreClock().TickCount();
    running_ = true;
}

int cmcTick::Remaining()
{
    if (!running_)
        return 0;
    // Unsigned subtraction survives the wrap: start 4294967290 and now 4 give 10.
    const uint32_t elapsed = CoreClock().TickCount() - start_;
    if (duration_ > 0 && elapsed < static_cast<uint32_t>(duration_))
        return duration_ - static_cast<int>(elapsed);
    running_ = false;
    return 0;
}

} // namespace core
