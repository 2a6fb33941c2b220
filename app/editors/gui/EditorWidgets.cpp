/*
 * Supplies what the list editors' windows have in common: the open and save dialogs, the bank
 * arrows, the font size menu and a search for a menu action. Nothing is remembered between calls;
 * the user's choice goes back as a returned path or through the caller's callback. The two dialogs
 * differ only in their setup and both end in Run.
 */
#include "app/editors/gui/EditorWidgets.h"

#include "app/widgets/FileDialogFilter.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace editors {
namespace {

// Matched by index with FontItems, so both arrays must keep the same order and length: the third
// item, "&3 (Standard)", passes 80 to the callback.
constexpr std::array<int, 5> FontScales = {64, 72, 80, 96, 120};
constexpr std::array<const char*, 5> FontItems = {"&1 (Small)", "&2", "&3 (Standard)", "&4", "&5 (Big)"};

std::optional<std::filesystem::path> Run(QFileDialog& dialog, const QString& suffix)
{
    // A name typed without an extension gets this one: "list" with the suffix "mch" becomes
    // "list.mch".
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    if (path.isEmpty())
        return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

} // namespace

std::optional<std::filesystem::path> RunOpenDialog(QWidget* parent, std::string_view filter, const QString& suffix,
                                                   const std::filesystem::path& start)
{
    QFileDialog dialog(parent, QString(), QString::fromStdString(start.string()), widgets::FileDialogFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return Run(dialog, suffix);
}

std::optional<std::filesystem::path> RunSaveDialog(QWidget* parent, std::string_view filter, const QString& suffix,
                                                   const std::filesystem::path& start)
{
    QFileDialog dialog(parent, QString(), QString::fromStdString(start.string()), widgets::FileDialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return Run(dialog, suffix);
}

QWidget* BuildBankUpDown(QWidget* parent, const std::function<void(int)>& step)
{
    auto* updown = new QWidget(parent);
    auto* arrows = new QVBoxLayout(updown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (const auto& [arrow, by] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(updown);
        button->setArrowType(arrow);
        button->setFixedSize(16, 11);
        // The lambda holds its own copy of step, since the referenced parameter may be gone by the
        // time of a click.
        QObject::connect(button, &QToolButton::clicked, updown, [step, by = by] { step(by); });
        arrows->addWidget(button);
    }
    return updown;
}

void AddFontSizeMenu(QMenu& view, int current, const std::function<void(int)>& choose)
{
    QMenu* fonts = view.addMenu(QStringLiteral("Font &Size"));
    auto* group = new QActionGroup(fonts);
    for (std::size_t i = 0; i < FontScales.size(); ++i) {
        QAction* item = fonts->addAction(QString::fromLatin1(FontItems[i]));
        item->setCheckable(true);
        // A current scale that is not in the table leaves all five items unchecked.
        item->setChecked(FontScales[i] == current);
        group->addAction(item);
        // Qt emits triggered for the user's choice but not for setChecked, so building the menu
        // never calls choose.
        QObject::connect(item, &QAction::triggered, fonts, [choose, scale = FontScales[i]] { choose(scale); });
    }
}

// Searches the window's children at every depth for an exact match, ampersand included: "&2" finds
// an item that "2" does not. Null when no text matches.
QAction* FindMenuAction(const QObject& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace editors
