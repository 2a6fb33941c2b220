#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace editors {

// The width in pixels of a text on the font it is drawn with.
using TextWidth = std::function<int(std::string_view)>;

// A monitor channel's label from its index 0..24: " 1ch" to " 9ch" with a
// leading blank, then "10ch" to "25ch".
std::string McmChannelLabel(int channel);

// A channel name on the two lines of a cell: each line is the longest
// prefix (whole characters, a double-byte character never split) narrower
// than 86 pixels; the second line takes what the first leaves, and what
// neither takes is dropped.
struct McmNameLines {
    std::string first;
    std::string second;
};
McmNameLines SplitMcmName(std::string_view name, const TextWidth& width);

// One entry of the box's bank list: " 3   " and the bank's name.
std::string McmBankItem(int bank, std::string_view name);

} // namespace editors
