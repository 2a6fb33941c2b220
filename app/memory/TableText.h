#pragma once

#include "app/memory/LiveTables.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace memory {

// Text clean-up of table entries, for validation and for typed cell text.

// The longest start of the text of at most limit bytes that ends on a
// character boundary.
std::string_view CutToLimit(std::string_view text, std::size_t limit);

// Trailing blanks (the double-byte blank too) removed, then single-byte
// control characters removed, then the text cut to at most limit bytes
// without splitting a double-byte character, and the blanks that now end it
// removed, so that a cleaned text cleans to itself. The counter goes up by
// one when the removal or the cut changed the text; trailing blanks alone do
// not count.
std::string CleanTableText(std::string_view text, std::size_t limit, int& counter);

// Every byte that is not 0-9, A-Z, a-z, blank, '=', '-', '/' or '+' becomes a
// blank (both bytes of a double-byte character among them); true when one
// was replaced.
bool SanitizeSubName(std::span<char, SubNameLength> field);

// Every byte that is not 0-9, A-Z, a-z, '/' or blank becomes a blank; true
// when one was replaced.
bool SanitizeDvCallSign(std::span<char, CallSignLength> field);

} // namespace memory
