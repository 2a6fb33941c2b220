#pragma once

#include "app/cloneeditor/ItemDefinition.h"
#include "app/sheet/cmcEvMan.h"

#include <QIcon>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace cloneeditor {

// The navigation tree shown from a tree definition's items: each node with
// its cell's text and image, the first node expanded. A node's mark (error
// or warning) is drawn over its image. A change of the selection is told
// once the selection has rested for the change delay, so that moving
// through the nodes with the keys opens no sheet on the way; expanding or
// collapsing a node is told at once, after the item notes it. Over the bus
// the tree tells the selected node's text when asked (event 25), selects the
// node of a sheet spec (event 26), and deletes itself when the sheet that
// owns it goes (event 1).
class DefinitionTree final : public QTreeWidget {
public:
    // images: the node images by index; ErrorImage and WarningImage are the
    // marks.
    static constexpr int WarningImage = 4;
    static constexpr int ErrorImage = 5;

    DefinitionTree(QWidget* parent, const std::vector<QIcon>& images, int changeDelayMs);
    ~DefinitionTree() override;

    void SetChangeHandler(std::function<void(const DefinitionItem&)> handler) { onChange_ = std::move(handler); }
    void SetExpansionHandler(std::function<void()> handler) { onExpansion_ = std::move(handler); }

    // The nodes anew from the items, which must outlive them.
    void Show(ItemDefinition& definition);
    void ShowMarks();
    void SelectRoot();
    DefinitionItem* SelectedItem() const;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    bool IsOwnedBy(intptr_t view) const;
    void AnswerSelectedText() const;
    void SelectSpec(std::string_view spec);
    void AddNodes(QTreeWidgetItem* parent, std::vector<DefinitionItem>& items);
    static DefinitionItem* ItemOf(const QTreeWidgetItem* node);
    QIcon Image(int index) const;
    void ShowMark(QTreeWidgetItem& node);
    void NoteExpansion(QTreeWidgetItem* node, bool expanded);
    void ChangeRested();

    const std::vector<QIcon>& images_;
    QTimer changeDelay_;
    std::function<void(const DefinitionItem&)> onChange_;
    std::function<void()> onExpansion_;
};

} // namespace cloneeditor
