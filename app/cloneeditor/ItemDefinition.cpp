/*
 * Builds trees of items from lines of the text table and runs their cells through the cell engine.
 * The constructor parses the basic cell first, because MakeItem passes it as parent for each later
 * item, then nests the body lines by depth. QueryItemState and RunItem wrap an item's cell in the
 * same kind of capsule and differ in whether Enter is set. Items live by value in vectors, so a
 * pointer to one holds only until its vector, or one above it, changes.
 */
#include "app/cloneeditor/ItemDefinition.h"

#include "app/cells/indActiveCell.h"

#include <algorithm>
#include <span>

namespace cloneeditor {
namespace {

std::size_t DepthOf(std::string_view line)
{
    // For "  +X" the depth is 2 and RowOf gives "X". A line without "+" has depth 0.
    const std::size_t plus = line.find('+');
    return plus == std::string_view::npos ? 0 : plus;
}

// The cell row of a nested body's line: what follows its first "+".
std::string_view RowOf(std::string_view line)
{
    // Without a "+" find gives npos, and npos + 1 wraps to 0, so the whole line is the row.
    return line.substr(std::min(line.find('+') + 1, line.size()));
}

cells::cmcCellCapsule Capsule(const DefinitionItem& item, const cells::cmcCellCapsule* context, cells::CellOwner* owner)
{
    // The capsule borrows the item's cell, the context and the owner, so all of them must outlive
    // it.
    cells::cmcCellCapsule c;
    c.cell = item.cell.get();
    c.parentCapsule = context;
    c.owner = owner;
    return c;
}

} // namespace

std::string DefinitionItem::Spec() const
{
    return cell && cell->parameter ? *cell->parameter : std::string();
}

ItemDefinition::ItemDefinition(sheet::cmcGTex& texts, std::string_view name, Shape shape)
    : texts_(texts)
    , name_(name)
    , shape_(shape)
    , base_(std::make_unique<sheet::cmcCellObj>())
{
    const std::string prefix(name);
    base_->ParseNext(texts_.GetLine(prefix + "_BasicCell", 0), nullptr, nullptr);
    const std::vector<std::string> lines = BodyLines(name);
    // BuildItems stops early at a line shallower than its first one. The loop then starts again
    // there, putting those items on the same top level. Each call uses at least its first line, so
    // the loop advances.
    for (std::size_t used = 0; used < lines.size();)
        used += BuildItems(items_, lines, used);
}

std::vector<std::string> ItemDefinition::BodyLines(std::string_view name)
{
    const std::string key = std::string(name) + "_Body";
    std::vector<std::string> lines;
    // The "#" line is the only way out and is not part of the result, so every body needs one.
    for (int n = 0;; ++n) {
        std::string line = texts_.GetLine(key, n);
        if (line.starts_with('#'))
            return lines;
        lines.push_back(std::move(line));
    }
}

// The items of one level from the first line on; gives the lines used.
std::size_t ItemDefinition::BuildItems(std::vector<DefinitionItem>& level, const std::vector<std::string>& lines,
                                       std::size_t first)
{
    if (shape_ == Shape::ToolBar) {
        for (const std::string& line : lines)
            level.push_back(MakeItem(line));
        return lines.size();
    }
    // The first line sets the level's depth. With depths 0, 1, 1, 0 the first item is made, the
    // recursive call adds two children to it and returns 2, and the last line becomes its sibling.
    // After 0, 3, 1 the line of depth 1 also lands among the first item's children.
    const std::size_t depth = DepthOf(lines[first]);
    std::size_t i = first;
    while (i < lines.size()) {
        const std::size_t lineDepth = DepthOf(lines[i]);
        if (lineDepth < depth)
            break;
        if (lineDepth > depth && !level.empty()) {
            i += BuildItems(level.back().children, lines, i);
            continue;
        }
        const std::string& line = lines[i++];
        level.push_back(MakeItem(RowOf(line)));
    }
    return i - first;
}

DefinitionItem ItemDefinition::MakeItem(std::string_view row)
{
    DefinitionItem item;
    item.cell = std::make_unique<sheet::cmcCellObj>();
    item.cell->ParseNext(row, nullptr, base_.get());
    item.caption = item.cell->GetText();
    item.separator = item.caption == "-";
    item.lineBreak = item.caption == "/";
    item.imageIndex = item.cell->imageIndex;
    // The cell's parameter is a key name in menus only; in trees the same field is the sheet spec.
    if (shape_ == Shape::Menu && item.cell->parameter)
        item.shortcut = *item.cell->parameter;
    return item;
}

namespace {

// The first item, depth first in order, for which the test holds.
template <typename Item, typename Test>
Item* FirstDepthFirst(std::span<Item> items, const Test& test)
{
    for (Item& item : items) {
        // An item is tested before its children, so a parent wins over a matching descendant.
        if (test(item))
            return &item;
        if (Item* found = FirstDepthFirst(std::span<Item>(item.children), test))
            return found;
    }
    return nullptr;
}

} // namespace

DefinitionItem* ItemDefinition::FindBySpec(std::string_view spec)
{
    // An absent parameter equals no text, not even an empty one.
    return FirstDepthFirst(std::span<DefinitionItem>(items_),
                           [spec](const DefinitionItem& item) { return item.cell && item.cell->parameter == spec; });
}

std::vector<std::string> ItemDefinition::Specs() const
{
    std::vector<std::string> specs;
    // The test gives false throughout, which turns the search into a walk over all items.
    FirstDepthFirst(std::span<const DefinitionItem>(items_), [&specs](const DefinitionItem& item) {
        if (std::string spec = item.Spec(); !spec.empty())
            specs.push_back(std::move(spec));
        return false;
    });
    return specs;
}

namespace {

bool IsModelSpecific(const DefinitionItem& item)
{
    return item.cell && (item.cell->Flag(0) || item.cell->Flag(1));
}

void RemoveFlagged(std::vector<DefinitionItem>& items)
{
    // Erasing first drops a flagged item with its whole subtree; only the survivors' children need
    // visiting.
    std::erase_if(items, IsModelSpecific);
    for (DefinitionItem& item : items)
        RemoveFlagged(item.children);
}

} // namespace

void ItemDefinition::RemoveFlaggedItems()
{
    RemoveFlagged(items_);
}

// Depth counts from the added body's own first line, so its indentation need not match the
// parent's place in the tree.
void ItemDefinition::AddItemsFromDefinition(DefinitionItem& parent, std::string_view name)
{
    const std::vector<std::string> lines = BodyLines(name);
    for (std::size_t used = 0; used < lines.size();)
        used += BuildItems(parent.children, lines, used);
}

DefinitionItem* ItemDefinition::AddItemFromBody(DefinitionItem& parent, std::size_t position,
                                                std::string_view containing)
{
    // Only the matching line becomes an item; deeper lines after it are not added. A position of 9
    // among 3 children is cut to 3.
    for (const std::string& line : BodyLines(name_)) {
        if (line.find(containing) == std::string::npos)
            continue;
        const std::size_t at = std::min(position, parent.children.size());
        return &*parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(RowOf(line)));
    }
    return nullptr;
}

ItemState QueryItemState(const DefinitionItem& item, const cells::cmcCellCapsule* context, cells::CellOwner* owner)
{
    ItemState state;
    state.caption = item.caption;
    state.imageIndex = item.imageIndex;
    if (!item.HasCommand())
        return state;
    cells::cmcCellCapsule c = Capsule(item, context, owner);
    cells::indActiveCell::Process(c, false);
    state.checked = c.itemChecked;
    state.visible = !c.itemHidden;
    state.enabled = !c.itemDisabled;
    state.radio = c.itemRadio;
    // Cells such as the recent files compute their caption, which then replaces the text from the
    // definition.
    if (c.itemCaptionFromValue)
        state.caption = c.valueText;
    return state;
}

void RunItem(const DefinitionItem& item, const cells::cmcCellCapsule* context, cells::CellOwner* owner)
{
    if (!item.HasCommand())
        return;
    cells::cmcCellCapsule c = Capsule(item, context, owner);
    c.keyMode = true;
    c.command = cells::CmdEnter;
    cells::indActiveCell::Process(c, false);
}

// MarkNodes sets marks but never removes them, so old ones have to be cleared before marking
// afresh.
void ClearMarks(DefinitionItem& node)
{
    node.overlay = -1;
    for (DefinitionItem& child : node.children)
        ClearMarks(child);
}

int MarkNodes(DefinitionItem& node, const std::vector<std::string>& specs, int overlay)
{
    const bool marked = node.cell && node.cell->parameter
                        && std::find(specs.begin(), specs.end(), *node.cell->parameter) != specs.end();
    int below = 0;
    for (DefinitionItem& child : node.children)
        below += MarkNodes(child, specs, overlay);
    // A collapsed node with two marked children shows the mark and returns 2; once expanded, it is
    // left alone unless its own spec is listed. A later pass with another overlay overwrites the
    // earlier one where both apply.
    if (marked || (below > 0 && !node.expanded))
        node.overlay = overlay;
    return below + (marked ? 1 : 0);
}

} // namespace cloneeditor
