/*
 * Turns fixed-width hexadecimal reply fields into numbers through one shared digit loop.
 */
#include "link/HexField.h"

namespace rigcore {
namespace {

uint32_t DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<uint32_t>(c - 'A' + 10);
    return 0;
}

uint32_t HexField(std::string_view text, size_t digits)
{
    uint32_t value = 0;
    // substr clips to the text's length, so short or empty text is no error. "A5" gives 10, then
    // 10 << 4 | 5 = 165.
    for (char c : text.substr(0, digits))
        value = value << 4 | DigitValue(c);
    return value;
}

} // namespace

uint32_t HexField2(std::string_view text)
{
    return HexField(text, 2);
}

uint32_t HexField4(std::string_view text)
{
    return HexField(text, 4);
}

uint32_t HexField6(std::string_view text)
{
    return HexField(text, 6);
}

uint32_t HexField7(std::string_view text)
{
    return HexField(text, 7);
}

} // namespace rigcore
