#pragma once

#include <array>
#include <cstdint>

namespace mode {

// The amplitude factor of each AF-gain level 0 to 255 for the PC playback:
// 10^(dB/20), rounded to nine decimal places. Levels 0 and 1 are -80 dB,
// 2 to 20 rise by 1 dB from -79 dB, and from level 21 the gain rises from
// -60 dB in steps of 20/17 dB, each step held for a run of levels that grows
// towards the middle of the knob (+10.588 dB at 255).
inline constexpr int AfGainLevels = 256;

const std::array<double, AfGainLevels>& AfGainTable();

// The factor of a level; levels outside 0 to 255 are taken as the nearest end.
double AfGainOf(int32_t level);

} // namespace mode
