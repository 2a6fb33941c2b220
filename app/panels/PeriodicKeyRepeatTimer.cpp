/*
 * Turns the ticks of a periodic timer into messages posted to the control bar's window.
 */
#include "app/panels/PeriodicKeyRepeatTimer.h"

namespace panels {

PeriodicKeyRepeatTimer::PeriodicKeyRepeatTimer(platform::WindowHandle controlBar)
    : controlBar_(controlBar)
{
}

bool PeriodicKeyRepeatTimer::Start(uint32_t periodMs)
{
    // A running timer is stopped first, so a second Start replaces the period instead of adding
    // ticks.
    timer_.Stop();
    return timer_.Start(periodMs, [this] { platform::PostMessage(controlBar_, KeyRepeatMessage, 0, 0); });
}

void PeriodicKeyRepeatTimer::Stop()
{
    timer_.Stop();
}

} // namespace panels
