#pragma once

#include <cstdint>

namespace tuner {

// The scan speed and delay knobs of both receivers (0 to 100 in steps of 5,
// kept in the scan settings). A step sends its key code to the key layer,
// by source: 0 a press (held: the knob's auto-repeat starts), 1 a repeat
// tick (which ends the repeat, and sends nothing, at the end of the range),
// 2 the mouse wheel, 3 a shortcut. A source that is not one sends nothing.
void StepScanSpeed(int rx, bool up, bool held, int32_t source);
void StepScanDelay(int rx, bool up, bool held, int32_t source);

} // namespace tuner
