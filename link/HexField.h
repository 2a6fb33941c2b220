#pragma once

#include <cstdint>
#include <string_view>

namespace rigcore {

// The value of the first 2, 4, 6 or 7 characters of a reply field, read as
// hexadecimal digits, most significant first. Only "0" to "9" and "A" to "F"
// count; any other character counts as 0, and a field cut short counts only
// the characters it has.
uint32_t HexField2(std::string_view text);
uint32_t HexField4(std::string_view text);
uint32_t HexField6(std::string_view text);
uint32_t HexField7(std::string_view text);

} // namespace rigcore
