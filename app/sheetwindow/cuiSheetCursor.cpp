// cuiSheet: the cursor over the selectable cells, range selection and the
// repainting of matching cells.
#include "app/sheetwindow/cuiSheet.h"

#include "app/sheet/EventNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace sheetwindow {
namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

bool Between(int value, int a, int b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

} // namespace

GridCell cuiSheet::Cursor() const
{
    return view_ ? view_->Geometry().Cursor() : GridCell{};
}

// The number comes from the first column after the fixed ones in the cursor's row, whichever
// column the cursor stands in.
int cuiSheet::GetCurrentNumber() const
{
    return GetCell(Geometry().FixedCols(), Cursor().row).number;
}

// Scans the whole grid and moves the cursor to a selectable cell matching all three values; with
// no match the cursor stays put.
void cuiSheet::SelectCell(int category, int cellId, int number)
{
    GridCell found{-1, -1};
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const sheet::cmcCellObj& cell = GetCell(col, row);
            if (cell.IsSelectable() && cell.category == category && cell.cell == cellId && cell.number == number) {
                found = {col, row};
                // This leaves only the inner loop, so later rows are still searched: among several
                // matches the lowest row wins, and in it the leftmost column.
                break;
            }
        }
    }
    if (found.col >= 0)
        MoveCursor(found.col, found.row);
}

// Does nothing unless the cursor already stands in a cell of this category. The range is cleared
// last, after the move, so a range extended by the move does not remain either.
void cuiSheet::GoToName(int category, int nameCell, int number)
{
    const GridCell cursor = Cursor();
    if (GetCell(cursor.col, cursor.row).category != category)
        return;
    SelectCell(category, nameCell, number);
    ClearRange();
}

// Rows outside the grid are ignored, so SetGridCursor can pass the old cursor's row without
// checking it.
void cuiSheet::RepaintRow(int row)
{
    if (row < 0 || row >= rowCount_)
        return;
    for (int col = 0; col < colCount_; ++col)
        View().InvalidateCell({col, row});
}

// The whole old and new rows are repainted, not just two cells, because the row tint and
// LooksSelected both depend on the cursor's row. If bringing the cell into view scrolled the grid,
// GeometryChanged is called in place of the row repaints.
void cuiSheet::SetGridCursor(GridCell cell)
{
    GridGeometry& grid = Geometry();
    const GridCell old = grid.Cursor();
    grid.SetCursor(cell);
    const int top = grid.TopRow();
    const int left = grid.LeftCol();
    grid.ScrollIntoView(cell);
    if (grid.TopRow() != top || grid.LeftCol() != left) {
        View().GeometryChanged();
        return;
    }
    RepaintRow(old.row);
    if (cell.row != old.row)
        RepaintRow(cell.row);
}

void cuiSheet::MoveCursor(int col, int row)
{
    const GridCell target{col, row};
    if (target == Cursor())
        return;
    // Must run before SetGridCursor: UpdateRange reads Cursor() as the cell being left.
    UpdateRange(col, row);
    const sheet::cmcCellObj& cell = GetCell(col, row);
    const int32_t reference[3] = {cell.category, cell.cell, cell.number};
    // The event carries category, cell and number in this order, and is posted while the grid's
    // cursor is still the old one.
    sheet::EvMan().PostData(sheet::EvCursorMoved, reference, sizeof reference);
    SetGridCursor(target);
    EndEdit(true);
    LoadCellMenu(col, row, false);
}

// Like MoveCursor, but posts no EvCursorMoved and does not call EndEdit.
void cuiSheet::PlaceCursor(int col, int row)
{
    if (GridCell{col, row} == Cursor())
        return;
    UpdateRange(col, row);
    SetGridCursor({col, row});
    LoadCellMenu(col, row, false);
}

// Walks left over unselectable cells that follow their row and stops at the first selectable cell.
// If columns 3 and 4 follow the row and 2 is selectable, starting at 4 gives 2; an unselectable
// cell without FollowsRow ends the walk with -1.
int cuiSheet::FindSelectableLeft(int col, int row) const
{
    while (col > 0 && !IsSelectable(col, row) && (GetCell(col, row).behaviourFlags & sheet::cmcCellObj::FollowsRow))
        --col;
    return IsSelectable(col, row) ? col : -1;
}

// With testOnly the answer is the same but the cursor does not move. The result is also true when
// the cell found is already the cursor.
bool cuiSheet::SelectAtPoint(int x, int y, bool testOnly)
{
    const GridCell at = Geometry().MouseCoord(x, y);
    if (at.col < 0)
        return false;
    const int col = FindSelectableLeft(at.col, at.row);
    if (col < 0)
        return false;
    if (!testOnly)
        MoveCursor(col, at.row);
    return true;
}

// Finds the next selectable cell in one direction; position is written only on success, so after a
// failure the caller still has its last good cell. A wrapped walk ends when it returns to its
// start, which must therefore lie inside the grid.
bool cuiSheet::StepSearch(int dx, int dy, bool wrap, GridCell& position) const
{
    const GridCell start = position;
    GridCell p = position;
    while (true) {
        p.col += dx;
        p.row += dy;
        if (wrap) {
            // Adding the count first keeps the remainder from going negative: in 5 columns, a step
            // left from 0 gives (-1 + 5) % 5 = 4.
            p.col = (p.col + colCount_) % colCount_;
            p.row = (p.row + rowCount_) % rowCount_;
            if (p == start)
                return false;
        } else if (p.col < 0 || p.row < 0 || p.col >= colCount_ || p.row >= rowCount_) {
            return false;
        }
        if (IsSelectable(p.col, p.row)) {
            position = p;
            return true;
        }
    }
}

// Moves line by line away from the cursor and, in the first line holding a selectable cell, takes
// the one nearest to the row or column in keyMemory_. Unlike StepSearch it may leave the cursor's
// own row or column.
bool cuiSheet::NearestSearch(int dx, int dy, GridCell& position) const
{
    const GridCell cursor = Cursor();
    GridCell step = dx != 0 ? GridCell{cursor.col + dx, keyMemory_.row} : GridCell{keyMemory_.col, cursor.row + dy};
    for (; step.col >= 0 && step.row >= 0 && step.col < colCount_ && step.row < rowCount_;
         step.col += dx, step.row += dy) {
        int best = -1;
        const int count = dx != 0 ? rowCount_ : colCount_;
        const int around = dx != 0 ? step.row : step.col;
        for (int i = 0; i < count; ++i) {
            const bool selectable = dx != 0 ? IsSelectable(step.col, i) : IsSelectable(i, step.row);
            // The strict comparison lets the lower index win a tie: around 5, rows 3 and 7 are
            // equally near and 3 is taken.
            if (selectable && (best < 0 || std::abs(i - around) < std::abs(best - around)))
                best = i;
        }
        if (best >= 0) {
            position = dx != 0 ? GridCell{step.col, best} : GridCell{best, step.row};
            return true;
        }
    }
    return false;
}

// A horizontal step takes precedence over a vertical one. Only single steps in a compact sheet
// without scroll bars wrap round.
void cuiSheet::CursorStep(int dx, int dy)
{
    if (dx != 0)
        dy = 0;
    const bool wrap = std::abs(dx) <= 1 && std::abs(dy) <= 1 && Compact() && !View().HasScrollBars();
    const GridCell cursor = Cursor();
    GridCell position = cursor;
    const int steps = dx != 0 ? std::abs(dx) : std::abs(dy);
    bool found = true;
    // Each round goes to the next selectable cell, so a step of 10 counts ten selectable cells and
    // not ten rows.
    for (int i = 0; i < steps && found; ++i)
        found = StepSearch(Sign(dx), Sign(dy), wrap, position);
    // A page step that meets the edge stops on the last cell it reached.
    if (!found && position == cursor && !Compact())
        NearestSearch(Sign(dx), Sign(dy), position);
    keyMemory_ = position;
    MoveCursor(position.col, position.row);
    ScrollBackToFixed();
}

// When the cursor is at or before firstSelectableCol_ or firstSelectableRow_, that axis scrolls
// back to the end of the fixed part, showing the cells ahead of the cursor. Both axes share one
// GeometryChanged.
void cuiSheet::ScrollBackToFixed()
{
    GridGeometry& grid = Geometry();
    const GridCell cursor = grid.Cursor();
    bool scrolled = false;
    if (firstSelectableCol_ >= cursor.col && grid.LeftCol() != grid.FixedCols()) {
        grid.SetLeftCol(grid.FixedCols());
        scrolled = true;
    }
    if (firstSelectableRow_ >= cursor.row && grid.TopRow() != grid.FixedRows()) {
        grid.SetTopRow(grid.FixedRows());
        scrolled = true;
    }
    if (scrolled)
        View().GeometryChanged();
}

void cuiSheet::SetSelected(int col, int row, bool on)
{
    if (!IsSelectable(col, row))
        return;
    uint8_t& flags = GetCellEntry(col, row);
    const uint8_t updated = on ? (flags | EntrySelected) : (flags & ~EntrySelected);
    // Only a real change invalidates the cell, so UpdateRange can sweep whole rectangles without
    // repainting cells that stay the same.
    if (updated != flags) {
        flags = updated;
        View().InvalidateCell({col, row});
    }
}

// Has no selectable test, unlike SetSelected, so a highlighted row includes its unselectable
// cells.
void cuiSheet::SetHighlight(int col, int row, bool on)
{
    uint8_t& flags = GetCellEntry(col, row);
    const uint8_t updated = on ? (flags | EntryHighlight) : (flags & ~EntryHighlight);
    if (updated != flags) {
        flags = updated;
        View().InvalidateCell({col, row});
    }
}

// In RangeLine mode, each row with a selected cell is highlighted from the first non-fixed column
// on. StateHighlightClear records that no highlight is left, which saves sweeping the grid again
// on later cursor moves.
void cuiSheet::UpdateHighlights()
{
    if (rangeMode_ != RangeLine)
        return;
    const int firstCol = Geometry().FixedCols();
    if (RangeShown()) {
        state_ &= ~StateHighlightClear;
        for (int row = 0; row < rowCount_; ++row) {
            bool any = false;
            for (int col = 0; col < colCount_ && !any; ++col)
                any = GetCellEntry(col, row) & EntrySelected;
            for (int col = firstCol; col < colCount_; ++col)
                SetHighlight(col, row, any);
        }
    } else if (!(state_ & StateHighlightClear)) {
        for (int row = 0; row < rowCount_; ++row) {
            for (int col = 0; col < colCount_; ++col)
                SetHighlight(col, row, false);
        }
        state_ |= StateHighlightClear;
    }
}

void cuiSheet::ClearRange()
{
    if (!RangeShown())
        return;
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col)
            SetSelected(col, row, false);
    }
    // Dropped before UpdateHighlights, which chooses between setting and removing highlights by
    // RangeShown().
    state_ &= ~StateRangeShown;
    UpdateHighlights();
}

// Moves the selection from the current cursor to the target, before the cursor itself moves. An
// extending move keeps anchor_ as the fixed corner; any other move puts the anchor on the target,
// ready for the next extension.
void cuiSheet::UpdateRange(int col, int row)
{
    const GridCell cursor = Cursor();
    const GridCell target{col, row};
    const bool extend = shiftHeld_ || (state_ & StateMouseDown);
    const bool ranging = ((rangeMode_ != RangeNone && target != cursor) || RangeShown())
                         && cursor.col >= 0 && (GetCellEntry(cursor.col, cursor.row) & EntryMayRange)
                         && (GetCellEntry(col, row) & EntryMayRange);
    if (!ranging || !extend || anchor_.col < 0)
        anchor_ = target;
    // The box covers the old range, anchor to cursor, as well as the new one, so cells that drop
    // out are deselected. With the anchor in row 3, the cursor in row 5 and the target in row 4,
    // rows 3 to 5 are visited, 3 and 4 are selected and 5 is cleared.
    if (extend && ranging) {
        const int left = std::min({cursor.col, anchor_.col, col});
        const int right = std::max({cursor.col, anchor_.col, col});
        const int top = std::min({cursor.row, anchor_.row, row});
        const int bottom = std::max({cursor.row, anchor_.row, row});
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c)
                SetSelected(c, r, Between(c, anchor_.col, col) && Between(r, anchor_.row, row));
        }
        state_ |= StateRangeShown;
    } else if (RangeShown()) {
        ClearRange();
    } else if (cursor.col >= 0) {
        SetSelected(cursor.col, cursor.row, false);
        SetHighlight(cursor.col, cursor.row, false);
    }
    // Needed after every branch: ClearRange, for one, deselects all selectable cells, the target
    // included.
    SetSelected(col, row, true);
    UpdateHighlights();
}

// Besides the cursor and the range, an unselectable cell in the cursor's row looks selected if it
// follows a selectable cell to its left, so a value and the cells trailing it light up together.
bool cuiSheet::LooksSelected(int col, int row) const
{
    const GridCell cursor = Cursor();
    if (GridCell{col, row} == cursor)
        return true;
    const uint8_t flags = table_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_)
                                 + static_cast<std::size_t>(col)].flags;
    if ((flags & EntryMayRange) && (flags & (EntrySelected | EntryHighlight)))
        return true;
    const sheet::cmcCellObj& cell = GetCell(col, row);
    return row == cursor.row && !cell.IsSelectable() && (cell.behaviourFlags & sheet::cmcCellObj::FollowsRow)
           && FindSelectableLeft(col, row) >= 0;
}

void cuiSheet::RepaintMatching(unsigned filter, const sheet::cmcCellObj& given)
{
    if (!view_)
        return;
    const GridGeometry& grid = Geometry();
    // One more row than the visible count is taken, for a row only partly in view.
    const int lastRow = std::min(grid.TopRow() + grid.VisibleRowCount() + 1, rowCount_);
    const int lastCol = std::min(grid.LeftCol() + grid.VisibleColCount() + 1, colCount_);
    const bool givenNone = given.category == sheet::CategoryNone;
    for (int row = 0; row < lastRow; ++row) {
        // Jumps from the fixed rows to the scrolled part: with one fixed row, TopRow 20 and 10
        // visible rows, the loop visits row 0 and then 20 to 30. Columns work the same way.
        if (row == grid.FixedRows())
            row = std::max(row, grid.TopRow());
        for (int col = 0; col < lastCol; ++col) {
            if (col == grid.FixedCols())
                col = std::max(col, grid.LeftCol());
            const sheet::cmcCellObj& cell = GetCell(col, row);
            const bool none = cell.cell == sheet::CellNone;
            const bool numbered = !none && !givenNone;
            const bool sameCell = cell.cell == given.cell;
            // The filter bits are alternatives, and one that holds is enough. Tests on number
            // alone also need a filled cell and a given category, so blanks do not match by
            // number; SameCategoryNear with 7 given takes 6, 7 and 8.
            const bool matches = ((filter & SameCellAndNumber) && sameCell && cell.number == given.number)
                                 || ((filter & SameCategory) && cell.category == given.category)
                                 || ((filter & SameCell) && sameCell)
                                 || ((filter & SameNumber) && numbered && cell.number == given.number)
                                 || ((filter & SameCategoryNear) && numbered && cell.category == given.category
                                     && std::abs(cell.number - given.number) <= 1)
                                 || ((filter & Always) && !none)
                                 || ((filter & NumberNotBelow) && numbered && cell.number >= given.number)
                                 || ((filter & NumberNotAbove) && numbered && cell.number <= given.number);
            if (matches)
                View().InvalidateCell({col, row});
        }
    }
}

void cuiSheet::RefreshAll()
{
    // Always ignores the given cell, so basic_ merely fills the argument; every filled cell in
    // view is repainted.
    RepaintMatching(Always, basic_);
}

} // namespace sheetwindow
