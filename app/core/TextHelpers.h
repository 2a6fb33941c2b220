#pragma once

#include "app/core/cmcBuff.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Text helpers over 8-bit text in the ANSI code page. "Double-byte aware"
// means that a byte is tested as a delimiter only where it is a single-byte
// character, never as the trail byte of a double-byte character.

// Field n (from 0) of the text split at the delimiter (double-byte aware);
// nullopt when the text has fewer than n + 1 fields. An empty text has one
// empty field.
std::optional<std::string> GetToken(std::string_view text, char delimiter, int n);
// The same, splitting at any character of the delimiter set.
std::optional<std::string> GetTokenAny(std::string_view text, std::string_view delimiters, int n);

// The text past its leading blanks and tabs.
std::string_view SkipBlanks(std::string_view text);
// The text without its leading and trailing blanks and tabs.
std::string_view TrimmedBlanks(std::string_view text);
// Removes leading and trailing blanks and tabs.
void TrimBlanks(std::string& text);
// Deletes every blank and tab.
void RemoveBlanks(std::string& text);
// Every single-byte '&' doubled, for menu and button captions.
std::string EscapeAmpersand(std::string_view text);

// The bytes that the hexadecimal digits of the text spell, two digits per
// byte, high digit first; other characters are skipped; an odd last digit
// becomes the high half of a final byte.
cmcBuff HexTextToBuff(std::string_view text);

inline bool IsPrintableAscii(int c)
{
    return c >= 32 && c <= 126;
}

// The value lines 0, 1, 2, ... of a key of the keyed text table joined with
// "\n", stopping before the first non-empty line that begins with '#'. The
// table offers GetLine(key, n), the n-th value line of the key.
template <typename KeyedTextTable>
std::string JoinGTexValues(KeyedTextTable& table, std::string_view key)
{
    std::string joined;
    for (int n = 0;; ++n) {
        const std::string line = table.GetLine(key, n);
        if (!line.empty() && line.front() == '#')
            return joined;
        if (n > 0)
            joined += '\n';
        joined += line;
    }
}

// The extent of a text of several lines (split at line feeds) on a canvas
// that offers TextWidth and TextHeight of one line: the widest line's width
// and the sum of the lines' heights.
template <typename Canvas>
void MeasureText(const Canvas& canvas, std::string_view text, int& width, int& height)
{
    width = 0;
    height = 0;
    for (;;) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        width = std::max(width, canvas.TextWidth(line));
        height += canvas.TextHeight(line);
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

} // namespace core
