#pragma once

#include "app/core/cmcTick.h"

#include <array>

namespace tuner {

// The 500-ms blink of the meter panel's condition text, per receiver: it
// toggles while a scan, the priority watch or the weather alert runs on the
// receiver, and stays in its phase when they end. The display shows the
// condition text only while the phase is on. GUI thread only; run by the
// panel's timer and by the control bar's heartbeat.
class ScanBlink {
public:
    bool Phase(int rx) const { return phase_[rx == 0 ? 0 : 1]; }

    // One tick: each active receiver whose deadline passed toggles and asks
    // for a redraw. Does nothing when called inside itself.
    void Tick();

private:
    std::array<bool, 2> phase_{};
    std::array<core::cmcTick, 2> deadline_{};
    bool busy_ = false;
};

} // namespace tuner
