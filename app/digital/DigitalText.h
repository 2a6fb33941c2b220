#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace digital {

// The texts of digital receptions as the receiver reports them and as the
// records show them.

// A D-STAR call-sign byte: a blank, a letter or digit, '/' or '*'.
bool IsCallSignByte(uint8_t byte);

// A fixed field of the link's buffers, cut at its first zero byte.
std::string FieldText(const uint8_t* bytes, std::size_t length);

// A text from the air made safe to show, store and file: every byte outside
// the printable ASCII range becomes a blank.
std::string PrintableText(std::string_view text);

// The call sign as the records keep it: upper case, '/' and digits kept,
// every other byte above 0x20 a blank, trailing blanks and control bytes
// removed; a text that is "********" between blanks keeps its stars.
std::string NormalizeCallSign(std::string_view text);

// The text without trailing blanks and control bytes (bytes up to 0x20).
std::string TrimTrailing(std::string_view text);

// The text read as a decimal number (leading blanks and a sign allowed,
// nothing after the digits); unreadable when it is not one.
int64_t ReadDecimal(std::string_view text, int64_t unreadable);

} // namespace digital
