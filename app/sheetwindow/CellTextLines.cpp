/*
 * Cuts text at line feeds into views of the caller's buffer, which are valid only as long as that
 * buffer is.
 */
#include "app/sheetwindow/CellTextLines.h"

namespace sheetwindow {

std::vector<std::string_view> CellTextLines(std::string_view text)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

} // namespace sheetwindow
