/*
 * Shows definition items as a tree whose nodes carry the address of their item, so that a
 * selection or an expansion leads straight back to the definition. Show builds the nodes,
 * ShowMarks sets their icons, and two handlers tell the owner of changes. A selection passes
 * through a single-shot timer before it is told; an expansion is told directly. The items and the
 * image list are not copied and must stay in place while the tree uses them.
 */
#include "app/cloneeditor/gui/DefinitionTree.h"

#include "app/cloneeditor/gui/CloneIcons.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheetwindow/SheetGridView.h"

#include <QTreeWidgetItemIterator>

#include <cstring>

namespace cloneeditor {

DefinitionTree::DefinitionTree(QWidget* parent, const std::vector<QIcon>& images, int changeDelayMs)
    : QTreeWidget(parent)
    , images_(images)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setIndentation(14);
    changeDelay_.setSingleShot(true);
    changeDelay_.setInterval(changeDelayMs);
    connect(&changeDelay_, &QTimer::timeout, this, &DefinitionTree::ChangeRested);
    // start() begins the delay again if it is running, so only the last of several quick changes
    // is told.
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { changeDelay_.start(); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { NoteExpansion(node, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { NoteExpansion(node, false); });
    sheet::EvMan().AddListener(OnEvent, this);
}

DefinitionTree::~DefinitionTree()
{
    sheet::EvMan().RemoveListener(OnEvent, this);
}

void DefinitionTree::OnEvent(void* user, const sheet::cmcEvent& event)
{
    auto* self = static_cast<DefinitionTree*>(user);
    if (event.number == sheet::EvSheetDestroyed && self->IsOwnedBy(event.b)) {
        // Nothing may touch the tree after this line; the destructor also takes it off the bus.
        delete self;
    } else if (event.number == sheet::EvAskSelectedNode) {
        self->AnswerSelectedText();
    } else if (event.number == sheet::EvSelectNode && !event.data.empty()) {
        const auto* spec = reinterpret_cast<const char*>(event.data.data());
        // The length is bounded by the data, so a spec without a closing zero is read no further
        // than its bytes.
        self->SelectSpec(std::string_view(spec, strnlen(spec, event.data.size())));
    }
}

bool DefinitionTree::IsOwnedBy(intptr_t view) const
{
    // A tree whose parent is another kind of widget, such as the panel in TFormClone, has no
    // owning sheet and never deletes itself here.
    const auto* owner = dynamic_cast<const sheetwindow::SheetGridView*>(parentWidget());
    return owner != nullptr && reinterpret_cast<const void*>(view) == owner;
}

void DefinitionTree::AnswerSelectedText() const
{
    // One more than the length, so that the closing zero travels with the text. With nothing
    // selected no answer is given.
    if (const DefinitionItem* item = SelectedItem())
        sheet::EvMan().AnswerData(item->caption.c_str(), item->caption.size() + 1);
}

void DefinitionTree::SelectSpec(std::string_view spec)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // The first node in tree order wins; a spec found nowhere leaves the selection as it is.
        if (ItemOf(*it)->Spec() == spec) {
            setCurrentItem(*it);
            return;
        }
    }
}

void DefinitionTree::Show(ItemDefinition& definition)
{
    // Clearing and filling would otherwise send selection and expansion signals for nodes that are
    // going or half made.
    const QSignalBlocker quiet(this);
    // A change still waiting belongs to the old nodes and must not be told for the new ones.
    changeDelay_.stop();
    clear();
    AddNodes(nullptr, definition.Items());
    if (QTreeWidgetItem* first = topLevelItem(0)) {
        first->setExpanded(true);
        // Set by hand, because the blocked signals keep NoteExpansion from hearing of it.
        ItemOf(first)->expanded = true;
    }
    ShowMarks();
}

void DefinitionTree::AddNodes(QTreeWidgetItem* parent, std::vector<DefinitionItem>& items)
{
    for (DefinitionItem& item : items) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        node->setText(0, QString::fromStdString(item.caption));
        // The address of the vector's element: adding or removing items moves them, after which
        // Show must run again.
        node->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
        item.expanded = false;
        AddNodes(node, item.children);
    }
}

DefinitionItem* DefinitionTree::ItemOf(const QTreeWidgetItem* node)
{
    return node ? reinterpret_cast<DefinitionItem*>(node->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

QIcon DefinitionTree::Image(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < images_.size() ? images_[static_cast<std::size_t>(index)]
                                                                          : QIcon();
}

void DefinitionTree::ShowMarks()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        ShowMark(*topLevelItem(i));
}

void DefinitionTree::ShowMark(QTreeWidgetItem& node)
{
    const DefinitionItem& item = *ItemOf(&node);
    const QIcon image = Image(item.imageIndex);
    // A negative overlay means no mark, 0 the error mark and any higher value the warning mark.
    if (item.overlay < 0)
        node.setIcon(0, image);
    else
        node.setIcon(0, MarkedIcon(image, Image(item.overlay == 0 ? ErrorImage : WarningImage)));
    for (int i = 0; i < node.childCount(); ++i)
        ShowMark(*node.child(i));
}

void DefinitionTree::SelectRoot()
{
    if (QTreeWidgetItem* root = topLevelItem(0))
        setCurrentItem(root);
}

DefinitionItem* DefinitionTree::SelectedItem() const
{
    return ItemOf(currentItem());
}

void DefinitionTree::NoteExpansion(QTreeWidgetItem* node, bool expanded)
{
    // Noted before the handler runs, as the handler may read the flag to decide where marks
    // belong.
    ItemOf(node)->expanded = expanded;
    if (onExpansion_)
        onExpansion_();
}

void DefinitionTree::ChangeRested()
{
    // The item is looked up when the timer fires, not when it was started, and there may be none
    // by then.
    if (DefinitionItem* item = SelectedItem(); item && onChange_)
        onChange_(*item);
}

} // namespace cloneeditor
