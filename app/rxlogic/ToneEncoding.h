#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rxlogic {

// The values the link library takes for the tone settings, whether they
// come from a receiver or from a memory channel. The tone flags are those of
// the Tone field (ReceiverModes.h): bit 0 tone squelch, bit 1 DTCS, bit 2
// reversed.

// The tone number, plus 0x80 reversed; 0 while tone squelch is off.
int32_t CtcssValue(int32_t toneFlags, int32_t ctcss);
// The code with the polarity in bits 8 and up, plus 0x200 reversed; 0 while
// DTCS is off.
int32_t DtcsValue(int32_t toneFlags, int32_t code, int32_t polarity);
// 0x1000 for MSK, 0x2000 plus the train frequency / 10 for TRAIN, else 0.
int32_t ToneCancellerValue(bool msk, bool train, int32_t trainFreq);
// The first 8 characters, padded with blanks to 8.
std::array<uint8_t, 8> CallSignSetOf(std::string_view callSign);

} // namespace rxlogic
