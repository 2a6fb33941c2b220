/*
 * Tests single characters against fixed ASCII ranges, with the wider filters built from the same
 * digit and letter tests.
 */
#include "app/settings/KeyPressFilters.h"

namespace settings {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c, char last)
{
    // The lower-case end follows from last: 'F' gives 'f'.
    return (c >= 'A' && c <= last) || (c >= 'a' && c <= last - 'A' + 'a');
}

} // namespace

bool IsDecimalFieldChar(char c)
{
    return (c >= '#' && c <= '(') || c == '.' || IsDigit(c);
}

bool IsHexFieldChar(char c)
{
    return IsDecimalFieldChar(c) || IsLetter(c, 'F');
}

bool IsCallSignFieldChar(char c)
{
    return c == ' ' || (c >= '#' && c <= '(') || (c >= '.' && c <= '9') || IsLetter(c, 'Z');
}

} // namespace settings
