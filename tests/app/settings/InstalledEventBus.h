#pragma once

#include "app/sheet/cmcEvMan.h"
#include "support/RealTimeTimers.h"

namespace settings_testing {

// An event bus on timers that fire in real time, the program's bus while it
// lives.
struct InstalledEventBus {
    InstalledEventBus() { sheet::InstallEvMan(&bus); }
    ~InstalledEventBus() { sheet::InstallEvMan(nullptr); }
    InstalledEventBus(const InstalledEventBus&) = delete;
    InstalledEventBus& operator=(const InstalledEventBus&) = delete;

    testing_support::RealTimeTimers timers;
    sheet::cmcEvMan bus{timers};
};

} // namespace settings_testing
