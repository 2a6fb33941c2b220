#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcGTex.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cloneeditor {

// One item of a menu, tool bar or tree built from a definition: the cell
// parsed from its line (the definition's basic cell as its parent), and
// what the window shows of it.
struct DefinitionItem {
    std::unique_ptr<sheet::cmcCellObj> cell;
    std::string caption;                // the cell's text
    std::string shortcut;               // menus: the key name after the reference's ':'
    int imageIndex = -1;
    bool separator = false;             // text "-"
    bool lineBreak = false;             // tool bars: text "/"
    std::vector<DefinitionItem> children;

    // Trees: set by the window as the user expands and collapses the node;
    // the mark the node shows (-1 none, 0 error, 1 warning).
    bool expanded = false;
    int overlay = -1;

    // The sheet spec a tree node opens: its cell's parameter.
    std::string Spec() const;
    bool HasCommand() const { return cell && cell->cell != sheet::CellNone; }
};

// What a request for new sub-items of a menu item names (event 11): the
// definition, without "_Body", whose body gives them, and the window that
// carries out their cells (nullptr for none).
struct SubItemsRequest {
    std::string definition;
    cells::CellOwner* owner = nullptr;
};

// What a menu item or tool button shows, as the cell engine says.
struct ItemState {
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    bool radio = false;
    std::string caption;
    int imageIndex = -1;
};

// The items of a menu, tool bar or tree definition in the keyed text table:
// N + "_BasicCell" holds the cell every item inherits from, N + "_Body" the
// item lines up to the next line that begins with "#". In a nested body
// (menus, trees) a line's depth is the number of characters before its
// first "+", and the rest is its cell's row; a deeper line starts the
// sub-items of the item made last, a shallower one ends the level. A tool
// bar's body has one item per line, the whole line its row. This is the part
// of the menu, tool bar and tree builders that needs no window.
class ItemDefinition {
public:
    enum class Shape { Menu, Tree, ToolBar };

    ItemDefinition(sheet::cmcGTex& texts, std::string_view name, Shape shape);
    ItemDefinition(const ItemDefinition&) = delete;
    ItemDefinition& operator=(const ItemDefinition&) = delete;

    std::vector<DefinitionItem>& Items() { return items_; }
    const std::vector<DefinitionItem>& Items() const { return items_; }

    // The first item, depth first, whose spec equals the text; nullptr when
    // none does.
    DefinitionItem* FindBySpec(std::string_view spec);
    // The specs of the items that have one, depth first.
    std::vector<std::string> Specs() const;

    // Removes, at every level, the items whose cell sets Flag0 or Flag1 (the
    // model-specific nodes of a tree).
    void RemoveFlaggedItems();
    // Appends to the parent's items those of another definition's body (its
    // name without "_Body"), made on this definition's base cell.
    void AddItemsFromDefinition(DefinitionItem& parent, std::string_view name);
    // Makes an item of the first body line that contains the text and puts
    // it among the parent's items at position (the end at most); nullptr
    // when no line contains the text.
    DefinitionItem* AddItemFromBody(DefinitionItem& parent, std::size_t position, std::string_view containing);

private:
    std::vector<std::string> BodyLines(std::string_view name);
    std::size_t BuildItems(std::vector<DefinitionItem>& level, const std::vector<std::string>& lines,
                           std::size_t first);
    DefinitionItem MakeItem(std::string_view row);

    sheet::cmcGTex& texts_;
    std::string name_;
    Shape shape_;
    std::unique_ptr<sheet::cmcCellObj> base_;
    std::vector<DefinitionItem> items_;
};

// Runs the item's cell through the cell engine without a command and gives
// its state (an item without a command shows as it is). context: the cell a
// pop-up menu was opened on, nullptr for none; owner: the window the item
// belongs to, which carries out its own cells.
ItemState QueryItemState(const DefinitionItem& item, const cells::cmcCellCapsule* context = nullptr,
                         cells::CellOwner* owner = nullptr);

// Runs the item's cell with Enter, as choosing it does.
void RunItem(const DefinitionItem& item, const cells::cmcCellCapsule* context = nullptr,
             cells::CellOwner* owner = nullptr);

// Tree marks: every node below and at node loses its mark.
void ClearMarks(DefinitionItem& node);
// A node whose spec is in the list is marked; a node also shows the mark
// when it is collapsed and marked nodes lie below it. Gives the number of
// marked nodes in the subtree.
int MarkNodes(DefinitionItem& node, const std::vector<std::string>& specs, int overlay);

} // namespace cloneeditor
