#include "app/core/FrequencyDots.h"

namespace core {

std::string FormatFrequencyDots(uint32_t hz, bool withHz)
{
    // The digits from 1 GHz down to 1 Hz, with the points after the 1-MHz
    // and the 1-kHz digits.
    constexpr int Digits = 10;
    constexpr int LeadingBlanksAtMost = 3;
    std::string text;
    uint32_t scale = 1000000000;
    bool significant = false;
    for (int digit = 0; digit < Digits - (withHz ? 0 : 1); ++digit, scale /= 10) {
        const uint32_t value = hz / scale % 10;
        significant = significant || value != 0 || digit >= LeadingBlanksAtMost;
        text += significant ? static_cast<char>('0' + value) : ' ';
        if (digit == 3 || digit == 6)
            text += '.';
    }
    return text;
}

} // namespace core
