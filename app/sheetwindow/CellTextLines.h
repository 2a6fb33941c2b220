#pragma once

#include <string_view>
#include <vector>

namespace sheetwindow {

// The lines a cell's text is drawn and measured in: split at line feeds.
// A line feed that ends the text ends its last line and starts no empty
// one below it; an empty text is one empty line.
std::vector<std::string_view> CellTextLines(std::string_view text);

} // namespace sheetwindow
