/*
 * Reads the basic cell first, because every item's cell is then parsed with it as the base, and
 * then collects body lines in order until the end mark.
 */
#include "app/sheetwindow/PopupMenuDefinition.h"

namespace sheetwindow {

PopupMenuDefinition::PopupMenuDefinition(sheet::cmcGTex& texts, std::string_view name)
{
    const std::string key(name);
    basic_.ParseNext(texts.GetLine(key + "_BasicCell", 0), nullptr, nullptr);
    // Only a line starting with '#' ends the loop; lines starting with neither '#' nor '+' are
    // skipped.
    for (int n = 0;; ++n) {
        const std::string line = texts.GetLine(key + "_Body", n);
        if (line.starts_with('#'))
            break;
        if (!line.starts_with('+'))
            continue;
        Item item;
        const std::string_view body = std::string_view(line).substr(1);
        if (body == "-") {
            item.separator = true;
            items_.push_back(std::move(item));
            continue;
        }
        // Without a tab the whole body becomes the text and the cell stays as constructed, not
        // based on basic_.
        const std::size_t tab = body.find('\t');
        item.text = std::string(body.substr(0, tab));
        item.cell = std::make_unique<sheet::cmcCellObj>();
        if (tab != std::string_view::npos)
            item.cell->ParseNext(body.substr(tab + 1), nullptr, &basic_);
        item.shortcut = item.cell->parameter.value_or("");
        items_.push_back(std::move(item));
    }
}

} // namespace sheetwindow
