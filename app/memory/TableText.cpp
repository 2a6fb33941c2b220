#include "app/memory/TableText.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/uitool.h"

namespace memory {
namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Blanks every byte that allowed rejects; true when one was replaced.
template <typename Allowed>
bool BlankRejected(std::span<char> field, Allowed allowed)
{
    bool replaced = false;
    for (char& c : field) {
        if (!allowed(c)) {
            c = ' ';
            replaced = true;
        }
    }
    return replaced;
}

} // namespace

std::string_view CutToLimit(std::string_view text, std::size_t limit)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + core::CharLengthAt(text, end);
        if (next > limit)
            break;
        end = next;
    }
    return text.substr(0, end);
}

std::string CleanTableText(std::string_view text, std::size_t limit, int& counter)
{
    const std::string trimmed = core::TrimRightBlanks(text);
    const std::string printable = core::RemoveNonPrintable(trimmed);
    // Trimmed once more at the end: a blank before a removed character or
    // at the cut would otherwise end the text, and the next reading of a
    // file written with it would take it away, so that the same list read
    // and saved twice would not give the same file.
    std::string cleaned = core::TrimRightBlanks(CutToLimit(printable, limit));
    if (cleaned != trimmed)
        ++counter;
    return cleaned;
}

bool SanitizeSubName(std::span<char, SubNameLength> field)
{
    return BlankRejected(field, [](char c) {
        return IsAsciiAlnum(c) || c == ' ' || c == '=' || c == '-' || c == '/' || c == '+';
    });
}

bool SanitizeDvCallSign(std::span<char, CallSignLength> field)
{
    return BlankRejected(field, [](char c) { return IsAsciiAlnum(c) || c == '/' || c == ' '; });
}

} // namespace memory
