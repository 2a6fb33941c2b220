#pragma once

#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcGTex.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwindow {

// The items of a sheet's pop-up menu, read from its definition in a keyed
// text table: the basic cell under "<name>_BasicCell" and one line per item
// under "<name>_Body", "+text<tab>{cell}" or "+-" for a separator. The
// text after ':' in an item's data reference names its shortcut key.
class PopupMenuDefinition {
public:
    struct Item {
        std::string text;
        std::string shortcut;
        bool separator = false;
        std::unique_ptr<sheet::cmcCellObj> cell;
    };

    PopupMenuDefinition(sheet::cmcGTex& texts, std::string_view name);
    PopupMenuDefinition(const PopupMenuDefinition&) = delete;
    PopupMenuDefinition& operator=(const PopupMenuDefinition&) = delete;

    const std::vector<Item>& Items() const { return items_; }

private:
    sheet::cmcCellObj basic_;
    std::vector<Item> items_;
};

} // namespace sheetwindow
