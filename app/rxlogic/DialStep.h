#pragma once

#include <cstdint>

namespace rxlogic {

// A tuning step: a row of the tuning-step table and, for the user step, its
// size in Hz.
struct StepChoice {
    int index = 0;
    uint32_t userHz = 0;
};

// The next frequency from `from` in the step's direction. Right after a new
// step was chosen, and always while auto mode is on (except for the user
// step), it lands on the step's grid; otherwise it moves by one step, kept
// on the 8.33 kHz raster and within the 32-bit range. The choice of the grid
// is used up by the call.
uint64_t NextGridFrequency(uint64_t from, int rx, bool up, const StepChoice& step);

// The frequency one dial step away that the receiver can be tuned to: the
// step of the auto-mode range entered, the band plan's excluded ranges and,
// while a program or auto memory-write scan runs, its skip areas and edges;
// past the end of a band it goes on at the next band's remembered frequency.
// The receiver's own frequency when no such frequency is found.
uint32_t ComputeDialStep(int rx, bool up);

} // namespace rxlogic
