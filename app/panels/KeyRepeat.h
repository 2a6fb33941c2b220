#pragma once

#include <cstdint>

namespace panels {

// The auto-repeat of the held dial, knobs and step keys and the long press
// of MCL and MW.
struct KeyRepeatState {
    uint8_t running;    // a step key repeats: its plain operation waits
};

extern KeyRepeatState KeyRepeat;

} // namespace panels
