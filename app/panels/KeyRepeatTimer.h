#pragma once

#include <cstdint>

namespace panels {

// The periodic timer behind the auto-repeat: each period it has the GUI
// thread run OnKeyRepeatTick. The program installs one; without it no
// repeat runs.
class KeyRepeatTimer {
public:
    virtual ~KeyRepeatTimer() = default;
    // Restarts the timer with the period; false when it could not start.
    virtual bool Start(uint32_t periodMs) = 0;
    virtual void Stop() = 0;
};

// nullptr: no timer.
void InstallKeyRepeatTimer(KeyRepeatTimer* timer);

} // namespace panels
