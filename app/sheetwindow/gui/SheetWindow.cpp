/*
 * Joins a sheet's logic to its Qt widgets. Grid events travel through hooks into the sheet, and
 * the sheet acts back on the grid, editor, menu and pop-ups through the SheetGridView methods. The
 * constructor creates the widgets, but Build must run before colours, fonts and title are in
 * place. Painting uses a canvas that lives for one paint only, while measuring has a canvas of its
 * own. Pop-ups report their closing through a hook that refreshes the sheet and returns the focus
 * to the grid.
 */
#include "app/sheetwindow/gui/SheetWindow.h"

#include "app/sheet/EventNumbers.h"
#include "app/sheetwindow/gui/QtCellCanvas.h"
#include "app/sheetwindow/gui/SheetKeys.h"
#include "app/sheetwindow/gui/SheetPalette.h"
#include "app/sheetwindow/gui/cuiFlector.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "app/widgets/AnsiText.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace sheetwindow {
namespace {

constexpr int TitleBevel = 2;
constexpr int TitleMargin = 8;

// Gives the new frame back twice: through the reference, for the member that keeps it, and as the
// result, for the caller's layout. The parent widget owns it.
QWidget* Panel(QWidget* parent, QFrame*& frame, QFrame::Shadow shadow, int bevel)
{
    frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(bevel);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(bevel, bevel, bevel, bevel);
    layout->setSpacing(0);
    return frame;
}

} // namespace

SheetEditor::SheetEditor(QWidget* parent, SheetWindow& window)
    : QLineEdit(parent),
      window_(window)
{
    setFrame(false);
    setMaxLength(1024);
    hide();
}

// The sheet may take a key by returning true; the line edit then never sees it. Keys without a
// virtual key code go straight to the line edit.
void SheetEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKeyOf(*event);
    if (key != 0 && window_.Sheet().EditorKeyDown(key, ShiftOf(*event)))
        return;
    QLineEdit::keyPressEvent(event);
}

void SheetEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Losing the focus to a pop-up, such as the line edit's context menu, does not count as
    // leaving the editor. A loss that arrives once the editor is hidden is not reported either.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        window_.Sheet().EditorFocusLost();
}

// The sheet must not be null, as its Compact setting already decides the frame style here.
SheetWindow::SheetWindow(QWidget* parent, std::unique_ptr<cuiSheet> sheet)
    : QWidget(parent),
      sheet_(std::move(sheet)),
      measuring_(std::make_unique<QtCellCanvas>(nullptr))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool compact = sheet_->Compact();
    layout->addWidget(Panel(this, sheetPanel_, compact ? QFrame::Raised : QFrame::Sunken, compact ? 1 : 2));
    if (compact)
        sheetPanel_->layout()->setContentsMargins(3, 3, 3, 3);
    grid_ = new cuiGrid(sheetPanel_);
    sheetPanel_->layout()->addWidget(grid_);
    // The editor is a child of the viewport, so the cell rectangles of the grid serve as its
    // geometry without conversion.
    editor_ = new SheetEditor(grid_->viewport(), *this);
    menu_ = new QMenu(grid_);
    // The item states depend on the cursor cell, so they are worked out anew at each opening.
    connect(menu_, &QMenu::aboutToShow, this, [this] { CheckMenuItems(); });
    ConnectGrid();
}

SheetWindow::~SheetWindow()
{
    // The sheet goes first: it saves its widths and tells its choosers.
    editor_->hide();
    // Reset by hand because members declared after sheet_, such as measuring_, would otherwise be
    // destroyed before it. The child widgets also still exist at this point, since QWidget's
    // destructor deletes them later.
    sheet_.reset();
}

// The hooks capture this window and call into sheet_. painting_ is set only between paintStarted
// and paintEnded, so drawCell must run within that span.
void SheetWindow::ConnectGrid()
{
    cuiGrid::Hooks& hooks = grid_->GetHooks();
    hooks.paintStarted = [this](QPainter& painter) { painting_ = std::make_unique<QtCellCanvas>(&painter); };
    hooks.drawCell = [this](QPainter&, GridCell cell, const CellRect& rect) {
        sheet_->PaintCell(*painting_, cell, rect, grid_->hasFocus());
        if (decorator_)
            decorator_(*painting_, cell, rect);
    };
    hooks.paintEnded = [this] { painting_.reset(); };
    hooks.selectCell = [this](GridCell cell, ShiftState shift) {
        return sheet_->GridSelectCell(cell.col, cell.row, shift);
    };
    hooks.keyDown = [this](int key, ShiftState shift) { return sheet_->GridKeyDown(key, shift); };
    hooks.keyPress = [this](int character) { sheet_->GridKeyPress(character); };
    hooks.mouseDown = [this](MouseButton button, ShiftState shift, int x, int y) {
        sheet_->GridMouseDown(button, shift, x, y);
    };
    hooks.mouseUp = [this](MouseButton button, ShiftState shift, int x, int y) {
        sheet_->MouseUp(button, shift, x, y);
    };
    hooks.mouseMove = [this](int x, int y) { sheet_->GridMouseMove(x, y); };
    hooks.doubleClick = [this](int x, int y) { sheet_->GridDoubleClick(x, y); };
    hooks.focusGained = [this] { sheet_->GridFocusGained(); };
    hooks.focusLost = [this] { sheet_->GridFocusLost(); };
    hooks.compositionStart = [this] { sheet_->GridCompositionStart(); };
    hooks.timedScroll = [this](unsigned directions) { sheet_->GridTimedScroll(directions); };
    hooks.colWidthsChanged = [this] { sheet_->LimitColWidths(); };
    // A menu opened by key has no mouse position to go by, so it drops from the lower left corner
    // of the cursor cell.
    hooks.menuKey = [this] {
        const CellRect cell = grid_->Geometry().CellRectOf(grid_->Geometry().Cursor());
        if (!menu_->isEmpty())
            menu_->popup(grid_->viewport()->mapToGlobal(QPoint(cell.left, cell.bottom)));
    };
}

// The sheet is built first because the background, font and title are then read from it.
void SheetWindow::Build()
{
    sheet_->Build(*this);
    grid_->SetBackground(SheetColour(sheet_->BasicCell().colour));
    grid_->SetColSizing(sheet_->ColSizing());
    if (sheet_->BasicCell().font)
        sheetPanel_->setFont(SheetFont(*sheet_->BasicCell().font));
    if (sheet_->HasTitle())
        BuildTitle();
    grid_->GeometryChanged();
}

void SheetWindow::BuildTitle()
{
    // The cast holds because the constructor installs a QVBoxLayout. The sheet panel is already in
    // it, hence the insertion at index 0 to put the title on top.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(0, Panel(this, titlePanel_, QFrame::Sunken, TitleBevel));
    title_ = new QLabel(widgets::FromAnsi(sheet_->TitleText()), titlePanel_);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (const core::FontSpec* font = sheet_->TitleFont()) {
        title_->setFont(SheetFont(*font));
        QPalette palette = title_->palette();
        palette.setColor(QPalette::WindowText, SheetColour(font->color));
        title_->setPalette(palette);
    }
    // A label leaves its background to its parent by default; without this the title colour set
    // below would not show.
    title_->setAutoFillBackground(true);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::Window, SheetColour(sheet_->TitleColour()));
    title_->setPalette(palette);
    titlePanel_->layout()->addWidget(title_);
    // Text 13 pixels high gives a strip of 13 + 2 + 8 = 23 pixels.
    titlePanel_->setFixedHeight(title_->fontMetrics().height() + TitleBevel + TitleMargin);
}

// Adds layout margins and frame width on both sides of the grid's total. Both styles come to 8
// pixels each way: 2 * 3 + 2 * 1 when compact, 2 * 2 + 2 * 2 otherwise. The title adds height
// only, and none when there is no title panel.
QSize SheetWindow::OverflowSize() const
{
    const GridGeometry& grid = grid_->Geometry();
    const QMargins margins = sheetPanel_->layout()->contentsMargins();
    const int frame = 2 * sheetPanel_->frameWidth();
    const int titleHeight = titlePanel_ ? titlePanel_->height() : 0;
    return {grid.TotalWidth() + margins.left() + margins.right() + frame,
            grid.TotalHeight() + margins.top() + margins.bottom() + frame + titleHeight};
}

GridGeometry& SheetWindow::Geometry()
{
    return grid_->Geometry();
}

void SheetWindow::GeometryChanged()
{
    grid_->GeometryChanged();
}

void SheetWindow::InvalidateCell(GridCell cell)
{
    grid_->InvalidateCell(cell);
}

void SheetWindow::InvalidateAll()
{
    grid_->viewport()->update();
}

void SheetWindow::PaintPending()
{
    // repaint draws before it returns, unlike the update in InvalidateAll, which only queues a
    // paint.
    grid_->viewport()->repaint();
}

CellCanvas& SheetWindow::MeasuringCanvas()
{
    return *measuring_;
}

bool SheetWindow::HasFocus() const
{
    return grid_->hasFocus();
}

bool SheetWindow::HasScrollBars() const
{
    return grid_->HasScrollBars();
}

void SheetWindow::SetGridEnabled(bool enabled)
{
    grid_->setEnabled(enabled);
}

void SheetWindow::ShowEditor(const EditorPlace& place)
{
    editor_->setFont(SheetFont(place.font));
    editor_->setGeometry(place.rect.left, place.rect.top, place.rect.Width(), place.rect.Height());
    editor_->setText(widgets::FromAnsi(place.text));
    editor_->setSelection(place.selectionStart, place.selectionLength);
    // With nothing selected, the start index is the caret position.
    if (place.selectionLength == 0)
        editor_->setCursorPosition(place.selectionStart);
    editor_->show();
    // The editor stays invisible while its window is not shown, and then takes no focus.
    // EditorShown still answers true in that case, as it looks only as far up as the viewport.
    if (editor_->isVisible())
        editor_->setFocus(Qt::OtherFocusReason);
}

void SheetWindow::HideEditor()
{
    // Asked before hiding, since a hidden widget loses the focus. The grid takes the focus only if
    // the editor had it, so hiding never pulls it away from another widget.
    const bool focused = editor_->hasFocus();
    editor_->hide();
    if (focused)
        grid_->setFocus(Qt::OtherFocusReason);
}

bool SheetWindow::EditorShown() const
{
    return editor_->isVisibleTo(grid_->viewport());
}

std::string SheetWindow::EditorText() const
{
    return widgets::ToAnsi(editor_->text());
}

void SheetWindow::FocusGrid()
{
    if (grid_->isVisible())
        grid_->setFocus(Qt::OtherFocusReason);
}

void SheetWindow::HideHost()
{
    // Closes the top-level window around this widget, not just the sheet's panels.
    window()->close();
}

void SheetWindow::PopupMenuAtMouse()
{
    if (!menu_->isEmpty())
        menu_->popup(QCursor::pos());
}

// Maps the top left corner and adds the cell's size, giving the screen rectangle beside which the
// chooser and the flags dialog are placed.
CellRect SheetWindow::CursorCellOnScreen() const
{
    const CellRect cell = grid_->Geometry().CellRectOf(grid_->Geometry().Cursor());
    const QPoint origin = grid_->viewport()->mapToGlobal(QPoint(cell.left, cell.top));
    return {origin.x(), origin.y(), origin.x() + cell.Width(), origin.y() + cell.Height()};
}

void SheetWindow::PopupClosed()
{
    sheet_->RefreshAll();
    FocusGrid();
}

// A flags request takes precedence over a list; with neither, nothing opens.
void SheetWindow::OpenChooser(const cells::cmcCellCapsule& capsule)
{
    if (capsule.popupFlags) {
        OpenFlagsDialog(capsule);
        return;
    }
    if (capsule.popupList.empty())
        return;
    chooser_ = new cuiFlector(this, capsule, sheet_->TextTable(), capsule.popupList, CursorCellOnScreen());
    chooser_->SetClosedHook([this] { PopupClosed(); });
}

void SheetWindow::OpenFlagsDialog(const cells::cmcCellCapsule& capsule)
{
    const cells::FlagBitsRequest& request = *capsule.popupFlags;
    cuiFBitsR::Flags flags;
    flags.value = request.value;
    flags.first = request.first;
    flags.last = request.last;
    flags.labelKind = request.labelKind;
    // Null texts and spec make the dialog build a sheet of its own. It deletes itself on closing,
    // upon which the QPointer turns null.
    flagsDialog_ = new cuiFBitsR(this, capsule, nullptr, flags, nullptr, CursorCellOnScreen());
    flagsDialog_->SetClosedHook([this] { PopupClosed(); });
}

void SheetWindow::LoadPopupMenu(const std::string& name)
{
    // QMenu::clear deletes only those actions that no other widget holds. Left on the grid, the
    // old actions would survive with their shortcuts still working.
    for (QAction* action : menu_->actions())
        grid_->removeAction(action);
    menu_->clear();
    menuDefinition_.reset();
    if (name.empty())
        return;
    menuDefinition_ = std::make_unique<PopupMenuDefinition>(sheet_->TextTable(), name);
    for (const PopupMenuDefinition::Item& item : menuDefinition_->Items()) {
        if (item.separator) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(widgets::FromAnsi(item.text));
        // Copied into the lambda by value, so a pick does not depend on the menu definition.
        const int cellId = item.cell->cell;
        connect(action, &QAction::triggered, this, [this, cellId] { sheet_->MenuPick(cellId); });
        // Enter gets no shortcut, so the key still reaches the grid's own key handling.
        if (item.shortcut.empty() || item.shortcut == "Enter")
            continue;
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut.c_str())));
        // With this context a shortcut fires only while a widget holding the action has the focus.
        // The grid therefore needs the action too, and keys typed in the editor do not trigger it.
        action->setShortcutContext(Qt::WidgetShortcut);
        grid_->addAction(action);
    }
}

// Asks the cell engine about each item, with the capsule of the cursor cell as the parent, and
// shows the answer as hidden or disabled actions.
void SheetWindow::CheckMenuItems()
{
    if (!menuDefinition_)
        return;
    const GridCell cursor = grid_->Geometry().Cursor();
    cells::cmcCellCapsule opening;
    sheet_->FillCapsule(opening, cursor.col, cursor.row);
    const QList<QAction*> actions = menu_->actions();
    const std::vector<PopupMenuDefinition::Item>& items = menuDefinition_->Items();
    // LoadPopupMenu adds one action per item, separators included, so the same index fits both
    // lists. Skipping separators there would shift the states onto the wrong actions.
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(actions.size()); ++i) {
        if (items[i].separator)
            continue;
        cells::cmcCellCapsule check;
        check.parentCapsule = &opening;
        check.cell = items[i].cell.get();
        sheet_->RunEngine(check, 0);
        actions[static_cast<qsizetype>(i)]->setVisible(!check.itemHidden);
        actions[static_cast<qsizetype>(i)]->setEnabled(!check.itemDisabled);
    }
    // Sent once after the whole round of checks, not per item.
    sheet::EvMan().Send(sheet::EvCommandDone);
}

} // namespace sheetwindow
