#pragma once

#include <cstdint>

namespace core {

// One timer of the GUI thread, as the class library's timer component offers
// it: while active it calls its owner's handler every period, from the GUI
// thread's event loop. Starting an active timer restarts its period. A timer
// may be destroyed from inside its own handler.
class GuiTimer {
public:
    virtual ~GuiTimer() = default;
    virtual void Start(uint32_t periodMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

} // namespace core
