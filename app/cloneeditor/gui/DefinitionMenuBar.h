#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/sheet/cmcEvMan.h"

#include <QObject>

#include <span>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace cloneeditor {

// A menu bar's menus made from a menu definition: every item an action
// carrying its cell, with the access key and shortcut of its line. The
// items take their states (checked, hidden, disabled, caption) from the cell
// engine when a menu opens, after an item was chosen and whenever a command
// on a cell is done (the bus's event 9); choosing an item runs its cell.
// The owner carries out the cells of its own window. Over the bus the menu
// also drops the sub-items of an item (event 10) and adds sub-items from
// another definition under an item (event 11); it asks the bus for the cell
// a pop-up menu works on (event 12) and runs its items on that cell.
class DefinitionMenuBar final : public QObject {
public:
    DefinitionMenuBar(QMenuBar& bar, ItemDefinition& definition, cells::CellOwner* owner = nullptr);
    ~DefinitionMenuBar() override;

    // Every item's state again, as the cell engine gives it now.
    void RefreshAll();

private:
    struct Entry {
        QAction* action;
        DefinitionItem* item;
        QWidget* parent;              // the menu or menu bar that holds the action
        cells::CellOwner* owner;
    };

    // The cell a pop-up menu works on, as the sheet that shows the menu
    // answers; nullptr when none answers.
    class Context {
    public:
        const cells::cmcCellCapsule* Ask(const QWidget* parent);

    private:
        sheet::cmcCellObj cell_;
        cells::cmcCellCapsule capsule_;
    };

    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void AddItems(QMenu& menu, std::span<DefinitionItem> items, cells::CellOwner* owner);
    void AddAction(QAction* action, DefinitionItem& item, QWidget* parent, cells::CellOwner* owner);
    void Choose(const Entry& entry);
    void Refresh(const Entry& entry, const cells::cmcCellCapsule* context);
    // The entry of the first item whose cell is the given one.
    Entry* FindByCell(int cell);
    QMenu& SubMenuOf(Entry& entry);
    void ClearItems(Entry& entry);
    void AddSubItems(Entry& entry, const SubItemsRequest& request);
    void DropEntriesBelow(const DefinitionItem& item);

    ItemDefinition& definition_;
    std::vector<Entry> entries_;
    Context context_;
};

} // namespace cloneeditor
