/*
 * Turns a tree of definition items into Qt menus and keeps a flat list of entries that ties each
 * action to its item, its parent menu and the owner that runs it. Refreshing walks this list and
 * copies each item's state from QueryItemState to its action; choosing an action runs its item and
 * then refreshes all. Events from the bus refresh the list too, or replace the sub-items below one
 * entry. Entries hold plain pointers, so they must be dropped before their actions or items go,
 * and the definition must outlive this object.
 */
#include "app/cloneeditor/gui/DefinitionMenuBar.h"

#include "app/sheet/EventNumbers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstring>

namespace cloneeditor {
namespace {

// Empties a menu, its sub-menus with it.
void ClearMenu(QMenu& menu)
{
    // clear() does not delete sub-menus, so they are deleted first. A plain action has no menu,
    // and deleting the null pointer does nothing.
    for (QAction* action : menu.actions())
        delete QMenu::menuInAction(action);
    menu.clear();
}

} // namespace

DefinitionMenuBar::DefinitionMenuBar(QMenuBar& bar, ItemDefinition& definition, cells::CellOwner* owner)
    : QObject(&bar)
    , definition_(definition)
{
    for (DefinitionItem& top : definition_.Items()) {
        QMenu* menu = bar.addMenu(QString::fromStdString(top.caption));
        AddAction(menu->menuAction(), top, &bar, owner);
        AddItems(*menu, top.children, owner);
        connect(menu, &QMenu::aboutToShow, this, &DefinitionMenuBar::RefreshAll);
    }
    // Last, so that an event finds the entries already made.
    sheet::EvMan().AddListener(OnEvent, this);
}

DefinitionMenuBar::~DefinitionMenuBar()
{
    sheet::EvMan().RemoveListener(OnEvent, this);
}

void DefinitionMenuBar::AddItems(QMenu& menu, std::span<DefinitionItem> items, cells::CellOwner* owner)
{
    for (DefinitionItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.caption));
            AddAction(sub->menuAction(), item, &menu, owner);
            AddItems(*sub, item.children, owner);
            connect(sub, &QMenu::aboutToShow, this, &DefinitionMenuBar::RefreshAll);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item.caption));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            AddAction(action, item, &menu, owner);
            // Copied for the lambda: entries_ grows and shrinks later, so a reference into it
            // would not last.
            const Entry entry = entries_.back();
            connect(action, &QAction::triggered, this, [this, entry] { Choose(entry); });
        }
    }
}

void DefinitionMenuBar::AddAction(QAction* action, DefinitionItem& item, QWidget* parent, cells::CellOwner* owner)
{
    entries_.push_back({action, &item, parent, owner});
    // No cell is asked for while the menus are built; the menu's aboutToShow refreshes the state
    // with the right one.
    Refresh(entries_.back(), nullptr);
}

// The default click: the item's cell runs with Enter on the cell the menu
// works on, then every item shows its state anew.
void DefinitionMenuBar::Choose(const Entry& entry)
{
    // The cell is asked for anew at the click, not taken from the last refresh.
    RunItem(*entry.item, context_.Ask(entry.parent), entry.owner);
    RefreshAll();
}

void DefinitionMenuBar::RefreshAll()
{
    const QWidget* lastParent = nullptr;
    const cells::cmcCellCapsule* context = nullptr;
    for (const Entry& entry : entries_) {
        // Neighbouring entries with the same parent share one answer. An item, an entry inside a
        // sub-menu and another item after it take three questions, since the parent changes each
        // time.
        if (entry.parent != lastParent) {
            context = context_.Ask(entry.parent);
            lastParent = entry.parent;
        }
        Refresh(entry, context);
    }
}

void DefinitionMenuBar::Refresh(const Entry& entry, const cells::cmcCellCapsule* context)
{
    const ItemState state = QueryItemState(*entry.item, context, entry.owner);
    QAction& action = *entry.action;
    // Before setChecked, as only a checkable action can show a check. Qt toggles a checkable
    // action on a click by itself; this puts the engine's state back.
    action.setCheckable(state.checked || state.radio);
    action.setChecked(state.checked);
    action.setVisible(state.visible);
    action.setEnabled(state.enabled);
    const QString caption = QString::fromStdString(state.caption);
    if (action.text() != caption)
        action.setText(caption);
}

const cells::cmcCellCapsule* DefinitionMenuBar::Context::Ask(const QWidget* parent)
{
    const sheet::cmcEvAns answer = sheet::EvMan().Ask(sheet::EvAskCellUnderCursor, reinterpret_cast<intptr_t>(parent));
    const sheet::cmcCellObj* cell = nullptr;
    // The answer's data is the address of a cell object; any other size, such as no data at all,
    // means that nobody answered.
    if (answer.data.size() != sizeof cell)
        return nullptr;
    // Copied bytewise, as the data is a plain byte buffer without a promised alignment.
    std::memcpy(&cell, answer.data.data(), sizeof cell);
    // The cell itself is copied, so the capsule does not depend on the sender's object. There is
    // one capsule for all answers: the next answer overwrites what an earlier returned pointer
    // shows.
    cell_ = *cell;
    capsule_.cell = &cell_;
    return &capsule_;
}

void DefinitionMenuBar::OnEvent(void* user, const sheet::cmcEvent& event)
{
    // The listener is static, so the object comes back through the user pointer given to
    // AddListener. For the two item events, a carries the number of the cell whose item is meant;
    // for adding, b carries the address of the request, and 0 is ignored.
    auto& self = *static_cast<DefinitionMenuBar*>(user);
    if (event.number == sheet::EvCommandDone) {
        self.RefreshAll();
    } else if (event.number == sheet::EvMenuClearItems) {
        if (Entry* entry = self.FindByCell(static_cast<int>(event.a)))
            self.ClearItems(*entry);
    } else if (event.number == sheet::EvMenuAddItems && event.b != 0) {
        if (Entry* entry = self.FindByCell(static_cast<int>(event.a)))
            self.AddSubItems(*entry, *reinterpret_cast<const SubItemsRequest*>(event.b));
    }
}

DefinitionMenuBar::Entry* DefinitionMenuBar::FindByCell(int cell)
{
    // Items without a cell are passed over. The pointer returned is good only until entries_
    // changes.
    const auto found = std::find_if(entries_.begin(), entries_.end(), [cell](const Entry& entry) {
        return entry.item->cell && entry.item->cell->cell == cell;
    });
    return found == entries_.end() ? nullptr : &*found;
}

QMenu& DefinitionMenuBar::SubMenuOf(Entry& entry)
{
    if (QMenu* menu = QMenu::menuInAction(entry.action))
        return *menu;
    // A plain action becomes a sub-menu here, so new items can be hung under an item that had
    // none.
    auto* menu = new QMenu(entry.parent);
    entry.action->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &DefinitionMenuBar::RefreshAll);
    return *menu;
}

// The item's sub-items and their cells go; the item stays.
void DefinitionMenuBar::ClearItems(Entry& entry)
{
    DefinitionItem& item = *entry.item;
    if (QMenu* menu = QMenu::menuInAction(entry.action)) {
        // The entries go first, while the children they are found by and the actions they point to
        // still exist.
        DropEntriesBelow(item);
        ClearMenu(*menu);
    }
    item.children.clear();
}

// The new sub-items follow those the item has; all of them are made anew,
// since adding may move the items in memory.
void DefinitionMenuBar::AddSubItems(Entry& entry, const SubItemsRequest& request)
{
    // Item, owner and menu are held aside because AddItems appends to entries_, which may move its
    // elements and leave the entry reference dangling.
    DefinitionItem& item = *entry.item;
    cells::CellOwner* owner = entry.owner;
    QMenu& menu = SubMenuOf(entry);
    DropEntriesBelow(item);
    ClearMenu(menu);
    // Splits old from new: with 3 children kept and 2 added, the first 3 are made with the entry's
    // owner and the last 2 with the request's.
    const std::size_t kept = item.children.size();
    definition_.AddItemsFromDefinition(item, request.definition);
    const std::span<DefinitionItem> children(item.children);
    AddItems(menu, children.first(kept), owner);
    AddItems(menu, children.subspan(kept), request.owner);
}

void DefinitionMenuBar::DropEntriesBelow(const DefinitionItem& item)
{
    for (const DefinitionItem& child : item.children) {
        // Deepest first, so entries at every level below the item go; the item's own entry stays.
        DropEntriesBelow(child);
        std::erase_if(entries_, [&child](const Entry& entry) { return entry.item == &child; });
    }
}

} // namespace cloneeditor
