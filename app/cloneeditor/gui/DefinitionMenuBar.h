#pragma once

#include "app/cloneeditor/ItemDefinition.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace cloneeditor {

// A menu bar's menus made from a menu definition: every item an action
// carrying its cell, with the access key and shortcut of its line. A menu
// asks the cell engine for its items' states (checked, hidden, disabled,
// caption) each time it opens; choosing an item runs its cell.
class DefinitionMenuBar final : public QObject {
public:
    DefinitionMenuBar(QMenuBar& bar, ItemDefinition& definition);

    // Every item's state again, as the cell engine gives it now.
    void RefreshAll();

private:
    struct Entry {
        QAction* action;
        const DefinitionItem* item;
    };

    void AddItems(QMenu& menu, const std::vector<DefinitionItem>& items);
    void AddAction(QAction* action, const DefinitionItem& item);
    void Refresh(const Entry& entry);

    ItemDefinition& definition_;
    std::vector<Entry> entries_;
};

} // namespace cloneeditor
