#pragma once

#include <cstdint>

// The receiver's mode and filter numbers under short names, for the tables
// written with them (the default tables of BandDefaults.cpp and
// RegionDefaults.cpp).
namespace core::table_codes {

inline constexpr int32_t LSB = 0, USB = 1, AM = 2, CW = 3, FM = 5, WFM = 6, DV = 7, P25 = 8;
inline constexpr int32_t F2k8 = 0, F6k = 1, F15k = 2, F230k = 4;

} // namespace core::table_codes
