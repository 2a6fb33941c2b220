#pragma once

#include <cstdint>

namespace core {

inline constexpr int RegionCount = 15;
// The user tuning step of the built-in bands and auto-mode entries, in Hz.
inline constexpr int32_t DefaultUserStep = 5000;

// The built-in tuning of one band for one region variant, in the order of the
// built-in table (note Ts before Filter; the band memory keeps Filter first).
struct BandDefault {
    uint32_t Freq;
    int32_t Mode;
    int32_t Ts;
    int32_t Filter;
    int32_t Dup;
    int32_t Offset;
    int32_t UserTs;
};

// Region 0 to 14, band 0 to 11; anything else is an internal fault.
const BandDefault& GetBandDefault(int region, int band);

} // namespace core
