#pragma once

#include <cstdint>

namespace panels {

// The band scope's keys (operations 46 to 55) and a click on its plot.
uint8_t OpScopeStop();
uint8_t OpScopeStart();
uint8_t OpScopePause();
uint8_t OpScopeUp();
uint8_t OpScopeDown();
uint8_t OpScopeFreq();
uint8_t OpScopeTime();
uint8_t OpScopeSave();
uint8_t OpScopeSaveStop();
uint8_t OpScopeBlink();

// Tunes MAIN to the sweep point under plot position x, after ending what
// holds MAIN; the result (0 nothing, 1 tuned, 2 refused), its sound played.
uint8_t ScopePlotClick(int32_t x);

} // namespace panels
