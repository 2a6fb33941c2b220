#pragma once

#include "app/core/GuiTimer.h"

#include <functional>
#include <memory>

namespace core {

// Makes the GUI thread's timers. The program installs one backed by the
// class library's event loop; tests install one driven by a fake clock.
class TimerService {
public:
    virtual ~TimerService() = default;
    // A stopped timer that calls onTimeout each time it fires.
    virtual std::unique_ptr<GuiTimer> CreateTimer(std::function<void()> onTimeout) = 0;
};

// The service in force; using it before one is installed is an internal fault.
TimerService& CurrentTimerService();

// nullptr removes the service.
void InstallTimerService(TimerService* service);

} // namespace core
