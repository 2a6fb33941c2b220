#pragma once

#include "link/CLumCtrl.h"
#include "link/ImmediateSenders.h"
#include "link/RxState.h"

namespace rigcore {

// The library's one receiver state record, link object and immediate
// senders: made when the library is loaded, destroyed when it is unloaded.
// The link runs on the system's serial port and clock.
RxState& TheRxState();
CLumCtrl& TheLink();
ImmediateSenders& TheImmediateSenders();

} // namespace rigcore
