#include "app/editors/McmCellText.h"

#include "app/core/AnsiCodePage.h"

#include <vector>

namespace editors {
namespace {

constexpr int NameLineWidth = 86;
// From channel index 9 on the label's number has two digits.
constexpr int FirstTwoDigitChannel = 9;

// The length of the longest prefix of the text narrower than a name line.
std::size_t FittingLength(std::string_view text, const TextWidth& width)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); i += core::CharLengthAt(text, i))
        ends.push_back(i + core::CharLengthAt(text, i));
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        if (width(text.substr(0, *end)) < NameLineWidth)
            return *end;
    }
    return 0;
}

} // namespace

std::string McmChannelLabel(int channel)
{
    const std::string number = std::to_string(channel + 1) + "ch";
    return channel >= FirstTwoDigitChannel ? number : " " + number;
}

McmNameLines SplitMcmName(std::string_view name, const TextWidth& width)
{
    const std::size_t first = FittingLength(name, width);
    const std::string_view rest = name.substr(first);
    return {std::string(name.substr(0, first)), std::string(rest.substr(0, FittingLength(rest, width)))};
}

std::string McmBankItem(int bank, std::string_view name)
{
    return " " + std::to_string(bank) + "   " + std::string(name);
}

} // namespace editors
