#pragma once

#include "link/CLumCtrl.h"
#include "link/CloneChannel.h"
#include "link/ImmediateSenders.h"
#include "link/PowerSequences.h"
#include "link/RxState.h"

namespace rigcore {

// The library's one receiver state record and link object, and what works
// on them: made when the library is loaded, destroyed when it is unloaded.
// The link runs on the system's serial port and clock.
RxState& TheRxState();
CLumCtrl& TheLink();
ImmediateSenders& TheImmediateSenders();
PowerSequences& ThePowerSequences();
CloneChannel& TheCloneChannel();

} // namespace rigcore
