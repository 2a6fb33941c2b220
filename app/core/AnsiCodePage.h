#pragma once

#include <cstddef>
#include <string_view>

namespace core {

// The 8-bit code page that the program's text is in: Windows-1252, or
// Shift-JIS where the Japanese locale is in force. The control bar chooses it
// once at start-up from the user's locale; until then text is Windows-1252.
enum class AnsiCodePage { Western, Japanese };

void SetAnsiCodePage(AnsiCodePage codePage);
AnsiCodePage CurrentAnsiCodePage();

// True when the byte opens a double-byte character in the code page in force.
bool IsLeadByte(unsigned char byte);

// The length in bytes (1 or 2) of the character that starts at text[i]. A
// lead byte at the very end counts as a character of its own.
std::size_t CharLengthAt(std::string_view text, std::size_t i);

// The position of the first single-byte character c at or after from (a
// character boundary); a byte c that ends a double-byte character does not
// count. npos when there is none.
std::size_t FindSingleByteChar(std::string_view text, char c, std::size_t from = 0);

// Equal ignoring the case of single-byte letters; double-byte characters
// compare byte for byte.
bool AnsiSameText(std::string_view a, std::string_view b);

} // namespace core
