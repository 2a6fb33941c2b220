/*
 * Makes one button for each definition item that is neither a separator nor a line break, and
 * keeps the pairs of action and item for later refreshes. A click runs the item and then refreshes
 * every button, since one command may change the state of others. The bar keeps references to the
 * image list and to the items, so both must outlive it.
 */
#include "app/cloneeditor/gui/DefinitionToolBar.h"

#include <QAction>

namespace cloneeditor {

DefinitionToolBar::DefinitionToolBar(QWidget* parent, ItemDefinition& definition, const std::vector<QIcon>& images)
    : QToolBar(parent)
    , images_(images)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Separators show only between buttons: the definition ends in a run
    // of them, and a line break would wrap the row, which this bar keeps.
    bool gap = false;
    for (const DefinitionItem& item : definition.Items()) {
        if (item.separator || item.lineBreak) {
            // Only noted here and drawn before the next button: "- A - - B -" gives a single line,
            // between A and B.
            gap = !buttons_.empty();
            continue;
        }
        if (gap)
            addSeparator();
        gap = false;
        QAction* action = addAction(Image(item.imageIndex), QString::fromStdString(item.caption));
        action->setToolTip(QString::fromStdString(item.caption));
        connect(action, &QAction::triggered, this, [this, &item] {
            RunItem(item);
            RefreshButtons();
        });
        buttons_.push_back({action, &item});
    }
    RefreshButtons();
}

QIcon DefinitionToolBar::Image(int index) const
{
    // An index outside the list gives an empty icon.
    return index >= 0 && static_cast<std::size_t>(index) < images_.size() ? images_[static_cast<std::size_t>(index)]
                                                                          : QIcon();
}

void DefinitionToolBar::RefreshButtons()
{
    for (const Button& button : buttons_) {
        const ItemState state = QueryItemState(*button.item);
        // Checkable only while down, so a click on a button that is up does not toggle it by
        // itself.
        button.action->setCheckable(state.checked);
        button.action->setChecked(state.checked);
        button.action->setEnabled(state.enabled);
        button.action->setIcon(Image(state.imageIndex));
    }
}

} // namespace cloneeditor
