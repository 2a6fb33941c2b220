#pragma once

#include "app/cloneeditor/ItemDefinition.h"

#include <QIcon>
#include <QToolBar>

#include <vector>

namespace cloneeditor {

// A tool bar made from a tool-bar definition: one button per line with the
// image of its cell and its text as hint, separators for "-" lines; the bar
// does not wrap. A button runs its cell; the buttons' states (down,
// disabled) come from the cell engine on RefreshButtons.
class DefinitionToolBar final : public QToolBar {
public:
    DefinitionToolBar(QWidget* parent, ItemDefinition& definition, const std::vector<QIcon>& images);

    void RefreshButtons();

private:
    struct Button {
        QAction* action;
        const DefinitionItem* item;
    };

    QIcon Image(int index) const;

    const std::vector<QIcon>& images_;
    std::vector<Button> buttons_;
};

} // namespace cloneeditor
