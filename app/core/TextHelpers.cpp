/*
 * Splits, trims and converts 8-bit text without keeping any state. Splitting and ampersand
 * doubling advance by whole characters through CharLengthAt, while trimming and hex parsing go
 * byte by byte. Functions that return a view point into the caller's text, which must outlive the
 * result.
 */
#include "app/core/TextHelpers.h"

#include "app/core/AnsiCodePage.h"

namespace core {
namespace {

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> GetTokenAny(std::string_view text, std::string_view delimiters, int n)
{
    if (n < 0)
        return std::nullopt;
    int field = 0;
    size_t fieldStart = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharLengthAt(text, i);
        if (length == 1 && delimiters.find(text[i]) != std::string_view::npos) {
            if (field == n)
                return std::string(text.substr(fieldStart, i - fieldStart));
            ++field;
            fieldStart = i + 1;
        }
        i += length;
    }
    // The last field has no delimiter after it and is returned here. For "a,b" and n = 1 the loop
    // ends with field 1 and fieldStart 2, which gives "b"; "a," gives an empty field 1.
    if (field == n)
        return std::string(text.substr(fieldStart));
    return std::nullopt;
}

std::optional<std::string> GetToken(std::string_view text, char delimiter, int n)
{
    // The one-character view refers to the parameter, which lives until the call returns.
    return GetTokenAny(text, std::string_view(&delimiter, 1), n);
}

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlankOrTab(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimmedBlanks(std::string_view text)
{
    text = SkipBlanks(text);
    while (!text.empty() && IsBlankOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

// Blanks and tabs are below every lead and trail byte, so they can be found
// byte by byte.
void TrimBlanks(std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // Cutting the tail first keeps the index in first valid.
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, first);
}

void RemoveBlanks(std::string& text)
{
    std::erase_if(text, IsBlankOrTab);
}

std::string EscapeAmpersand(std::string_view text)
{
    std::string escaped;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharLengthAt(text, i);
        if (length == 1 && text[i] == '&')
            escaped += '&';
        escaped.append(text.substr(i, length));
        i += length;
    }
    return escaped;
}

cmcBuff HexTextToBuff(std::string_view text)
{
    cmcBuff bytes;
    // Holds a high digit waiting for its partner, or -1 for none. Digits pair up across skipped
    // characters: "1 2F" gives 0x12 and then 0xF0.
    int high = -1;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.AppendByte(static_cast<uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    if (high >= 0)
        bytes.AppendByte(static_cast<uint8_t>(high << 4));
    return bytes;
}

} // namespace core
