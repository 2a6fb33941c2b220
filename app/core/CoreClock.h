#pragma once

#include "platform/Clock.h"

namespace core {

// The millisecond tick counter of the control core's GUI thread. Deadlines
// (cmcTick) read it whenever they are asked, so a test that installs a fake
// clock moves every deadline of the core, including those inside the global
// records, without rebuilding them.
platform::Clock& CoreClock();

// nullptr restores the system clock.
void InstallCoreClock(platform::Clock* clock);

} // namespace core
