#pragma once

#include "app/display/LcdModel.h"
#include "app/display/LcdSources.h"

#include <cstdint>

namespace display {

// The ten digits of a tuner LCD for what it shows; each leaves the digits it
// does not name blank (LcdBlankDigit) and sets the decimal points.

// A frequency in Hz: no leading zeros, except that below 1 MHz the 1-MHz
// digit shows 0 and every digit under it shows, zeros included. 0 Hz shows
// nothing.
void FrequencyDigits(uint32_t hz, lcdIF_tuner_ms_tag& tuner);
// The code (three digits, no point) or the tone (tens to tenths, with the
// low point) that a tone scan stands on; a number outside its table shows
// nothing.
void ToneScanDigits(const LcdSources::ToneStep& step, lcdIF_tuner_ms_tag& tuner);
// The ten-key entry: position k in digit 9 - k, empty positions blank, and
// zeros of the three top digits blank up to the first other digit.
void TenKeyDigits(lcdIF_tuner_ms_tag& tuner);

} // namespace display
