#pragma once

#include <cstdint>

namespace memory {

// The values an entry holds when it holds nothing: the blank entries of
// BlankTemplate and the channel data of the built-in clone images start from
// them.
inline constexpr uint32_t BlankFrequency = 10000;      // Hz
inline constexpr int32_t BlankTuningStep = 15;         // 20 kHz
inline constexpr int32_t BlankCtcss = 10;              // tone number
inline constexpr int32_t BlankDtcs = 1;                // code number
inline constexpr int32_t BlankCancellerFreq = 2280;    // Hz
inline constexpr int32_t BlankUnitId = 1;
inline constexpr int32_t BlankUserStep = 5000;         // Hz
inline constexpr int32_t BlankScanAtt = 2;             // leave the attenuator as it is

} // namespace memory
