#include "app/cloneeditor/gui/DefinitionMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace cloneeditor {

DefinitionMenuBar::DefinitionMenuBar(QMenuBar& bar, ItemDefinition& definition)
    : QObject(&bar)
    , definition_(definition)
{
    for (const DefinitionItem& top : definition_.Items()) {
        QMenu* menu = bar.addMenu(QString::fromStdString(top.caption));
        AddAction(menu->menuAction(), top);
        AddItems(*menu, top.children);
        connect(menu, &QMenu::aboutToShow, this, &DefinitionMenuBar::RefreshAll);
    }
}

void DefinitionMenuBar::AddItems(QMenu& menu, const std::vector<DefinitionItem>& items)
{
    for (const DefinitionItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.caption));
            AddAction(sub->menuAction(), item);
            AddItems(*sub, item.children);
            connect(sub, &QMenu::aboutToShow, this, &DefinitionMenuBar::RefreshAll);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item.caption));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            AddAction(action, item);
            connect(action, &QAction::triggered, this, [this, &item] {
                RunItem(item);
                RefreshAll();
            });
        }
    }
}

void DefinitionMenuBar::AddAction(QAction* action, const DefinitionItem& item)
{
    entries_.push_back({action, &item});
    Refresh(entries_.back());
}

void DefinitionMenuBar::RefreshAll()
{
    for (const Entry& entry : entries_)
        Refresh(entry);
}

void DefinitionMenuBar::Refresh(const Entry& entry)
{
    const ItemState state = QueryItemState(*entry.item);
    QAction& action = *entry.action;
    action.setCheckable(state.checked || state.radio);
    action.setChecked(state.checked);
    action.setVisible(state.visible);
    action.setEnabled(state.enabled);
    const QString caption = QString::fromStdString(state.caption);
    if (action.text() != caption)
        action.setText(caption);
}

} // namespace cloneeditor
