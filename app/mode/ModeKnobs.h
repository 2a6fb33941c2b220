#pragma once

#include <cstdint>

namespace mode {

// The knobs of the mode and DSP panels turned into key codes: each step
// injects the code of its knob, direction and source into the key layer,
// which moves the value. A held click arms the knob's auto-repeat, which the
// key layer runs.
enum class KnobSource : uint8_t {
    Click = 0,
    Wheel = 2,   // the codes after the click's and the repeat's
};

// rx: 0 MAIN, 1 SUB; up: towards 255 (15 for the NR level).
void StepAfGain(int rx, bool up, KnobSource source, bool held);
void StepSql(int rx, bool up, KnobSource source, bool held);
void StepIfShift(bool up, KnobSource source, bool held);
void StepNrLevel(bool up, KnobSource source, bool held);

} // namespace mode
