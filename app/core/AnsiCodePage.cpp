/*
 * Holds one process-wide code page and uses it to step through, search and compare byte strings by
 * character. Searching and comparing load the page once, so a change from another thread cannot
 * mix two pages within one call.
 */
#include "app/core/AnsiCodePage.h"

#include <atomic>

namespace core {
namespace {

std::atomic<AnsiCodePage> codePageInForce{AnsiCodePage::Western};

// Whether the code page has double-byte characters at all: where it has
// none every byte is a character, and text can be searched byte for byte.
bool HasLeadBytes(AnsiCodePage codePage)
{
    return codePage == AnsiCodePage::Japanese;
}

bool IsLeadByteIn(AnsiCodePage codePage, unsigned char byte)
{
    return HasLeadBytes(codePage) && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

std::size_t CharLengthIn(AnsiCodePage codePage, std::string_view text, std::size_t i)
{
    // A lead byte that ends the text counts as one byte, so a step never runs past the end; i must
    // lie inside the text.
    return IsLeadByteIn(codePage, static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void SetAnsiCodePage(AnsiCodePage codePage)
{
    codePageInForce.store(codePage);
}

AnsiCodePage CurrentAnsiCodePage()
{
    return codePageInForce.load();
}

bool IsLeadByte(unsigned char byte)
{
    return IsLeadByteIn(codePageInForce.load(), byte);
}

std::size_t CharLengthAt(std::string_view text, std::size_t i)
{
    return CharLengthIn(codePageInForce.load(), text, i);
}

std::size_t FindSingleByteChar(std::string_view text, char c, std::size_t from)
{
    const AnsiCodePage codePage = codePageInForce.load();
    if (!HasLeadBytes(codePage))
        return text.find(c, from);
    // Stepping by characters keeps a trail byte from matching: a search of 0x83 0x5C for a
    // backslash (0x5C) jumps from 0 to 2 and finds nothing. The start must be a character
    // boundary.
    for (std::size_t i = from; i < text.size(); i += CharLengthIn(codePage, text, i))
        if (text[i] == c && CharLengthIn(codePage, text, i) == 1)
            return i;
    return std::string_view::npos;
}

bool AnsiSameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const AnsiCodePage codePage = codePageInForce.load();
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = CharLengthIn(codePage, a, i);
        // Double-byte characters must match exactly, as a trail byte may look like a letter:
        // folding would equate 0x83 0x61 with 0x83 0x41.
        if (length == 2 ? a.substr(i, 2) != b.substr(i, 2) : FoldCase(a[i]) != FoldCase(b[i]))
            return false;
        i += length;
    }
    return true;
}

} // namespace core
