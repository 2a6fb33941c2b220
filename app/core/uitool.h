#pragma once

#include <string>
#include <string_view>

namespace core {

// Text clean-up and number input shared by the windows. Edit-box helpers take
// the box's text; the window passes it (and its default when it has no box).

// Trailing blanks and trailing double-byte blanks (0x81 0x40 in the Japanese
// code page) removed.
std::string TrimRightBlanks(std::string_view text);

// Trailing zeros of a decimal text removed, keeping one digit after the point
// and at least one character: 12.500 gives 12.5, 12.000 gives 12.0, 100 gives 1.
std::string TrimTrailingZeros(std::string_view text);

// Every single-byte character 0 to 31 and 127 deleted; double-byte
// characters and single-byte characters from 128 up stay.
std::string RemoveNonPrintable(std::string_view text);

// For a line "name = value": when the right-trimmed line has '=' after its
// first character and the text before the first '=' equals name (both
// trimmed, case ignored), the text after the '=' and found true; else "" and
// found false.
std::string MatchNameValue(std::string_view line, std::string_view name, bool& found);

// The text as a decimal integer clamped to [minimum, maximum]; the default
// when it is not one. The text -1 counts as not a number.
int EditToIntClamped(std::string_view text, int minimum, int maximum, int defaultValue);
// The same for hexadecimal text (without a prefix); the text that reads as
// -1 (ffffffff) counts as not a number.
int EditHexToIntClamped(std::string_view text, int minimum, int maximum, int defaultValue);

// A decimal number written with the given separator character: digits and
// that separator only (no sign, blank or exponent); the default otherwise,
// and when it is no number (empty, a lone or a second separator).
double ParseFloatSep(std::string_view text, char separator, double defaultValue);

// The value in fixed-point notation, rounded to precision significant digits
// and then to digits decimals, with separator as the decimal point. A value
// whose integer part is longer than precision keeps all its integer digits.
std::string FormatFloatSep(double value, int precision, int digits, char separator);

} // namespace core
