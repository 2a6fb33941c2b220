/*
 * Turns the raw bytes and texts of a digital reception into the forms the records keep, compare
 * and print. The functions share no state and hand back new values. Call signs take the longest
 * path: each byte is mapped, then the tail is trimmed, with a text of stars handled first.
 */
#include "app/digital/DigitalText.h"

#include "app/core/TextHelpers.h"

#include <charconv>

namespace digital {
namespace {

constexpr std::string_view kAllStars = "********";

bool IsBlankOrControl(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as blanks.
    return static_cast<uint8_t>(c) <= 0x20;
}

// The byte of a call sign as the records keep it.
char CallSignChar(char c)
{
    const auto byte = static_cast<uint8_t>(c);
    if (c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || byte <= 0x20)
        return c;
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return ' ';
}

std::string_view TrimLeading(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

bool IsCallSignByte(uint8_t byte)
{
    return byte == ' ' || byte == '/' || byte == '*' || (byte >= '0' && byte <= '9') ||
           (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

std::string FieldText(const uint8_t* bytes, std::size_t length)
{
    std::string text;
    // The length is tested first, so a field filled to its end without a zero byte is not read
    // past.
    for (std::size_t i = 0; i < length && bytes[i] != 0; ++i)
        text += static_cast<char>(bytes[i]);
    return text;
}

std::string PrintableText(std::string_view text)
{
    std::string printable(text);
    for (char& c : printable) {
        if (!core::IsPrintableAscii(static_cast<uint8_t>(c)))
            c = ' ';
    }
    return printable;
}

std::string NormalizeCallSign(std::string_view text)
{
    // Tested before the mapping, which would turn the stars into blanks. The view points into a
    // temporary string that lives only until this condition ends.
    if (TrimLeading(TrimTrailing(text)) == kAllStars)
        return TrimTrailing(text);
    std::string normal;
    for (const char c : text)
        normal += CallSignChar(c);
    return TrimTrailing(normal);
}

std::string TrimTrailing(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

int64_t ReadDecimal(std::string_view text, int64_t unreadable)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over, as in "12a", and a value too large for int64_t both give unreadable.
    if (text.empty() || error != std::errc() || stop != end)
        return unreadable;
    return value;
}

} // namespace digital
