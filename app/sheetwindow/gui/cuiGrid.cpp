/*
 * Turns Qt's events into hook calls and cursor moves over one shared GridGeometry, which holds the
 * counts, sizes, scroll position and cursor. The scroll bars count rows and columns rather than
 * pixels, and mirror the geometry: code that changes the geometry calls GeometryChanged to update
 * them, while a user's scrolling comes back through scrollContentsBy. A left press either starts
 * sizing a column or starts a drag, and the release ends both. Hooks may be left empty; without
 * drawCell nothing is painted.
 */
#include "app/sheetwindow/gui/cuiGrid.h"

#include "app/sheetwindow/gui/SheetKeys.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace sheetwindow {
namespace {

// Pixels on either side of a column border that still count as on it.
constexpr int BorderGrip = 3;

MouseButton ButtonOf(Qt::MouseButton button)
{
    // Buttons other than right and middle, such as the side buttons, count as left.
    switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

} // namespace

cuiGrid::cuiGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAutoFillBackground(true);
    // Without tracking, moves would arrive only while a button is held, and the sizing cursor over
    // a border would not show.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
}

void cuiGrid::SetBackground(const QColor& colour)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    viewport()->setPalette(palette);
}

void cuiGrid::GeometryChanged()
{
    // The client size goes in first, because the bar ranges and page steps are then read from the
    // geometry.
    geometry_.SetClientSize(viewport()->width(), viewport()->height());
    SyncScrollBars();
    viewport()->update();
}

void cuiGrid::SyncScrollBars()
{
    // Setting a range or value can call scrollContentsBy at once. Without the flag, changing the
    // vertical bar would write the horizontal bar's old value back into the geometry.
    syncing_ = true;
    QScrollBar* vertical = verticalScrollBar();
    // Values are absolute row numbers, so with one fixed row the bar starts at 1. A page step
    // leaves one row of the last page in view: 20 visible rows give a step of 19, and the step
    // never falls below 1.
    vertical->setRange(geometry_.FixedRows(), geometry_.MaxTopRow());
    vertical->setPageStep(std::max(1, geometry_.VisibleRowCount() - 1));
    vertical->setValue(geometry_.TopRow());
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(geometry_.FixedCols(), geometry_.MaxLeftCol());
    horizontal->setPageStep(std::max(1, geometry_.VisibleColCount() - 1));
    horizontal->setValue(geometry_.LeftCol());
    syncing_ = false;
}

bool cuiGrid::HasScrollBars() const
{
    // Judged by the ranges, so a bar hidden by its policy still counts when there is something to
    // scroll.
    return verticalScrollBar()->maximum() > verticalScrollBar()->minimum()
           || horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum();
}

void cuiGrid::InvalidateCell(GridCell cell)
{
    const CellRect rect = geometry_.CellRectOf(cell);
    if (rect.Width() > 0 && rect.Height() > 0)
        viewport()->update(rect.left, rect.top, rect.Width(), rect.Height());
}

void cuiGrid::paintEvent(QPaintEvent* event)
{
    if (!hooks_.drawCell)
        return;
    QPainter painter(viewport());
    if (hooks_.paintStarted)
        hooks_.paintStarted(painter);
    const QRect area = event->rect();
    // The loops draw the fixed part, then jump to the scrolled part. With 1 fixed row, top row 50,
    // 20 visible rows and 1000 in all, they visit row 0 and then rows 50 to 69.
    const int lastRow = std::min(geometry_.TopRow() + geometry_.VisibleRowCount(), geometry_.RowCount());
    const int lastCol = std::min(geometry_.LeftCol() + geometry_.VisibleColCount(), geometry_.ColCount());
    for (int row = 0; row < lastRow; ++row) {
        if (row == geometry_.FixedRows())
            row = geometry_.TopRow();
        for (int col = 0; col < lastCol; ++col) {
            if (col == geometry_.FixedCols())
                col = geometry_.LeftCol();
            const CellRect rect = geometry_.CellRectOf({col, row});
            if (rect.Width() > 0 && rect.Height() > 0
                && area.intersects(QRect(rect.left, rect.top, rect.Width(), rect.Height())))
                hooks_.drawCell(painter, {col, row}, rect);
        }
    }
    if (hooks_.paintEnded)
        hooks_.paintEnded();
}

void cuiGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    GeometryChanged();
}

void cuiGrid::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    geometry_.SetTopRow(verticalScrollBar()->value());
    geometry_.SetLeftCol(horizontalScrollBar()->value());
    viewport()->update();
}

void cuiGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKeyOf(*event);
    // A key the hook declines may still count as a character; one that is neither is ignored, so
    // that Qt offers it to the parent.
    if (key != 0 && hooks_.keyDown && hooks_.keyDown(key, ShiftOf(*event)))
        return;
    if (const int character = CharacterOf(*event); character != 0 && hooks_.keyPress) {
        hooks_.keyPress(character);
        return;
    }
    event->ignore();
}

int cuiGrid::BorderAt(QPoint at) const
{
    if (!colSizing_ || at.y() >= geometry_.FixedHeight())
        return -1;
    // Looking 3 pixels to the left finds the column that ends at the border from both sides of it.
    // With a right edge at 100, x = 102 looks at 99 and x = 97 looks at 94, both in the same
    // column. Fixed columns cannot be sized.
    const GridCell cell = geometry_.MouseCoord(at.x() - BorderGrip, at.y());
    if (cell.col < geometry_.FixedCols())
        return -1;
    const CellRect rect = geometry_.CellRectOf(cell);
    return std::abs(at.x() - rect.right) <= BorderGrip ? cell.col : -1;
}

void cuiGrid::TryMoveTo(GridCell cell, ShiftState shift)
{
    // Fixed cells never take the cursor, and the hook is not asked about the cell it is already
    // on.
    if (cell.col < geometry_.FixedCols() || cell.row < geometry_.FixedRows() || cell == geometry_.Cursor())
        return;
    if (hooks_.selectCell && !hooks_.selectCell(cell, shift))
        return;
    const GridCell old = geometry_.Cursor();
    geometry_.SetCursor(cell);
    const int top = geometry_.TopRow();
    const int left = geometry_.LeftCol();
    geometry_.ScrollIntoView(cell);
    // A scroll moves every cell, so all is repainted; otherwise only the rows the cursor left and
    // entered are.
    if (top != geometry_.TopRow() || left != geometry_.LeftCol()) {
        GeometryChanged();
        return;
    }
    for (int col = 0; col < geometry_.ColCount(); ++col) {
        InvalidateCell({col, old.row});
        InvalidateCell({col, cell.row});
    }
}

void cuiGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const MouseButton button = ButtonOf(event->button());
    // A press on a border starts sizing and goes no further: the cursor stays and the mouseDown
    // hook is not called.
    if (button == MouseButton::Left && (sizingCol_ = BorderAt(at)) >= 0)
        return;
    // The cursor moves first, so that the button held extends a range only
    // once the mouse is dragged.
    if (button == MouseButton::Left) {
        dragging_ = true;
        dragAt_ = at;
        TryMoveTo(geometry_.MouseCoord(at.x(), at.y()), ShiftOf(*event));
    }
    if (hooks_.mouseDown)
        hooks_.mouseDown(button, ShiftOf(*event), at.x(), at.y());
}

unsigned cuiGrid::DirectionsPast(QPoint at) const
{
    // Up counts from the lower edge of the fixed rows, but left from the viewport's own edge. Past
    // a corner, both directions are set.
    unsigned directions = 0;
    if (at.x() < 0)
        directions |= ScrollLeft;
    else if (at.x() >= viewport()->width())
        directions |= ScrollRight;
    if (at.y() < geometry_.FixedHeight())
        directions |= ScrollUp;
    else if (at.y() >= viewport()->height())
        directions |= ScrollDown;
    return directions;
}

void cuiGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (sizingCol_ >= 0) {
        const CellRect rect = geometry_.CellRectOf({sizingCol_, 0});
        // The width runs from the column's left edge to the mouse: an edge at 120 and the mouse at
        // 200 give 80. Left of the edge it stays 0.
        geometry_.SetColWidth(sizingCol_, std::max(at.x() - rect.left, 0));
        if (hooks_.colWidthsChanged)
            hooks_.colWidthsChanged();
        GeometryChanged();
        return;
    }
    viewport()->setCursor(BorderAt(at) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (hooks_.mouseMove)
        hooks_.mouseMove(at.x(), at.y());
    if (!dragging_)
        return;
    // Kept for timerEvent, which has no mouse position of its own. A running timer is not started
    // again, since steady mouse moves would keep putting off its next tick.
    dragAt_ = at;
    if (DirectionsPast(at) != 0) {
        if (!scrollTimer_.isActive())
            scrollTimer_.start(TimedScrollMs, this);
        return;
    }
    scrollTimer_.stop();
    TryMoveTo(geometry_.MouseCoord(at.x(), at.y()), ShiftOf(*event));
}

void cuiGrid::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != scrollTimer_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    const unsigned directions = DirectionsPast(dragAt_);
    // The timer also stops by itself once the drag is over or the last position is back inside.
    if (!dragging_ || directions == 0) {
        scrollTimer_.stop();
        return;
    }
    if (hooks_.timedScroll)
        hooks_.timedScroll(directions);
}

void cuiGrid::mouseReleaseEvent(QMouseEvent* event)
{
    scrollTimer_.stop();
    dragging_ = false;
    // The release that ends sizing is not passed on, just as its press was not.
    if (sizingCol_ >= 0) {
        sizingCol_ = -1;
        return;
    }
    const QPoint at = event->position().toPoint();
    if (hooks_.mouseUp)
        hooks_.mouseUp(ButtonOf(event->button()), ShiftOf(*event), at.x(), at.y());
}

void cuiGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so mouseDown is not called for it, though the
    // release that follows still reaches mouseUp.
    const QPoint at = event->position().toPoint();
    if (hooks_.doubleClick)
        hooks_.doubleClick(at.x(), at.y());
}

void cuiGrid::focusInEvent(QFocusEvent* event)
{
    if (hooks_.focusGained)
        hooks_.focusGained();
    QAbstractScrollArea::focusInEvent(event);
}

void cuiGrid::focusOutEvent(QFocusEvent* event)
{
    if (hooks_.focusLost)
        hooks_.focusLost();
    QAbstractScrollArea::focusOutEvent(event);
}

void cuiGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // The hook is called once per composition, when the preedit text goes from empty to not empty.
    // An event with empty preedit text ends it and readies the next call.
    const bool preedit = !event->preeditString().isEmpty();
    if (preedit && !composing_ && hooks_.compositionStart)
        hooks_.compositionStart();
    composing_ = preedit;
    event->accept();
}

void cuiGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the menu key is reported here; a right click reaches the hooks through mousePressEvent.
    if (event->reason() == QContextMenuEvent::Keyboard && hooks_.menuKey)
        hooks_.menuKey();
    event->accept();
}

} // namespace sheetwindow
