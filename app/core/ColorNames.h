#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// A colour as the class library writes it: 0x00BBGGRR, or a system colour
// index with the top bit set (0x80000000 | index).
using ColorValue = uint32_t;

// Sets colour from its name (exact, case-sensitive: "clRed", "clBtnFace",
// ...) and returns 0; returns 1 and leaves colour unchanged for any other
// name. The highlight-text entry is spelled "clHightlightText".
int LookupColorName(std::string_view name, ColorValue& colour);

} // namespace core
