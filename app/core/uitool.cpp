/*
 * Cleans up 8-bit text and turns edit-box text into numbers and numbers into text. The removers of
 * blanks and control characters step by whole characters, so the second byte of a double-byte
 * character is not judged on its own. The number readers accept the whole text or nothing, and
 * answer bad input with the caller's default instead of an error.
 */
#include "app/core/uitool.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace core {
namespace {

constexpr std::string_view DoubleByteBlank = "\x81\x40";
constexpr int MaxFloatDigits = 18;
constexpr int NotANumber = -1;

// from_chars skips no leading blanks and the end test refuses leftovers, so 12a, an empty text and
// an overflowing number all fail.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// The default comes back unclamped. A parsed 300 in 0 to 255 gives 255; minimum must not exceed
// maximum, as std::clamp requires.
int ClampedOrDefault(bool parsed, int value, int minimum, int maximum, int defaultValue)
{
    if (!parsed || value == NotANumber)
        return defaultValue;
    return std::clamp(value, minimum, maximum);
}

std::string Trimmed(std::string_view text)
{
    std::string trimmed(text);
    TrimBlanks(trimmed);
    return trimmed;
}

} // namespace

std::string TrimRightBlanks(std::string_view text)
{
    // Searched from the front because a backward byte search could split a character: in the
    // Japanese code page 83 81 40 is one double-byte character and an @, not a blank.
    size_t keep = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharLengthAt(text, i);
        const std::string_view character = text.substr(i, length);
        i += length;
        if (character != " " && character != DoubleByteBlank)
            keep = i;
    }
    return std::string(text.substr(0, keep));
}

std::string TrimTrailingZeros(std::string_view text)
{
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.')
        text.remove_suffix(1);
    return std::string(text);
}

std::string RemoveNonPrintable(std::string_view text)
{
    std::string kept;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharLengthAt(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length == 2 || (byte >= 32 && byte != 127))
            kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

std::string MatchNameValue(std::string_view line, std::string_view name, bool& found)
{
    found = false;
    const std::string trimmedLine = TrimRightBlanks(line);
    const size_t equals = trimmedLine.find('=');
    if (equals == std::string::npos || equals == 0)
        return {};
    if (!AnsiSameText(Trimmed(std::string_view(trimmedLine).substr(0, equals)), Trimmed(name)))
        return {};
    found = true;
    return trimmedLine.substr(equals + 1);
}

int EditToIntClamped(std::string_view text, int minimum, int maximum, int defaultValue)
{
    int value = 0;
    const bool parsed = ParseWhole(text, value, 10);
    return ClampedOrDefault(parsed, value, minimum, maximum, defaultValue);
}

int EditHexToIntClamped(std::string_view text, int minimum, int maximum, int defaultValue)
{
    uint32_t value = 0;
    // Read as unsigned so that all 32 bits fit; 80000000 then turns into the lowest int and clamps
    // to the minimum.
    const bool parsed = ParseWhole(text, value, 16);
    return ClampedOrDefault(parsed, static_cast<int>(value), minimum, maximum, defaultValue);
}

double ParseFloatSep(std::string_view text, char separator, double defaultValue)
{
    std::string number(text);
    for (char& c : number) {
        // With a comma as separator a point is refused, so 1.5 gives the default while 1,5 gives
        // 1.5.
        if (c == separator)
            c = '.';
        else if (c < '0' || c > '9')
            return defaultValue;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return error == std::errc() && end == number.data() + number.size() ? value : defaultValue;
}

std::string FormatFloatSep(double value, int precision, int digits, char separator)
{
    precision = std::clamp(precision, 1, MaxFloatDigits);
    digits = std::clamp(digits, 0, MaxFloatDigits);

    char buffer[400];
    // 1234.5678 with precision 6 and digits 3 becomes 1.23457e+03 here, reads back as 1234.57 and
    // ends as 1234.570.
    const auto significant = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, precision - 1);
    double rounded = value;
    std::from_chars(buffer, significant.ptr, rounded);

    const auto fixed = std::to_chars(buffer, std::end(buffer), rounded, std::chars_format::fixed, digits);
    std::string text(buffer, fixed.ptr);
    // Has to run before the separator goes in, since it looks for a point: -0.04 with one decimal
    // is -0.0 here.
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1); // no sign on a value that rounds to zero
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

} // namespace core
