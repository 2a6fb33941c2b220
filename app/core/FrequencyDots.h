#pragma once

#include <cstdint>
#include <string>

namespace core {

// A frequency in the pattern GHMM.kkk.hh (11 characters) or, with the 1-Hz
// digit, GHMM.kkk.hhd (12): the GHz, 100-MHz and 10-MHz digits are blanks
// below 1 GHz, 100 MHz and 10 MHz; 145.5 MHz gives " 145.500.000".
std::string FormatFrequencyDots(uint32_t hz, bool withHz);

} // namespace core
