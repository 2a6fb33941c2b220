#include "app/core/AnsiCodePage.h"

#include <atomic>

namespace core {
namespace {

std::atomic<AnsiCodePage> codePageInForce{AnsiCodePage::Western};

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
    if (codePageInForce.load() != AnsiCodePage::Japanese)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t CharLengthAt(std::string_view text, std::size_t i)
{
    return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

namespace {

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool AnsiSameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = CharLengthAt(a, i);
        if (length == 2 ? a.substr(i, 2) != b.substr(i, 2) : FoldCase(a[i]) != FoldCase(b[i]))
            return false;
        i += length;
    }
    return true;
}

} // namespace core
