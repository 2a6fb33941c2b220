#pragma once

#include <cstdint>
#include <string_view>

namespace panels {

// The names the display shows for modes, filters, CTCSS tones and DTCS
// codes. A value outside its table has no name: the text is empty.

std::string_view ModeName(int32_t mode);
std::string_view FilterName(int32_t filter);
// Tone 1 to 51; 0 is "OFF".
std::string_view CtcssToneName(int32_t tone);
// Code 1 to 104; 0 is "OFF".
std::string_view DtcsCodeName(int32_t code);

} // namespace panels
