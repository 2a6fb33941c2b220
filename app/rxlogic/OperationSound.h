#pragma once

#include <cstdint>

namespace rxlogic {

// Operation results: they choose the key sound.
inline constexpr uint8_t ResultSilent = 0;
inline constexpr uint8_t ResultAccepted = 1;     // "BEEP_OK"
inline constexpr uint8_t ResultRefused = 2;      // "BEEP_ERR"
inline constexpr uint8_t ResultMemoryDone = 3;   // "BEEP_WC"
inline constexpr uint8_t ResultEntryDone = 4;    // "BEEP_EXIT"

// Plays the key sound of a result; results 7 to 10 sound as 1 to 4 even
// while key beeps are off.
void PlayOperationSound(uint8_t result);

} // namespace rxlogic
