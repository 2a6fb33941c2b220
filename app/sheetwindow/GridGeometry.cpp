/*
 * Holds the column widths and row heights of a grid with fixed leading cells and a scrolled
 * remainder, and converts between cells and client pixels. Row positions come from a running sum
 * of heights, so they are looked up or found by binary search, while columns are summed when
 * needed. Changes of grid size, fixed counts or client size clamp the scroll position again;
 * changing a single width or height does not.
 */
#include "app/sheetwindow/GridGeometry.h"

#include <algorithm>
#include <numeric>

namespace sheetwindow {

void GridGeometry::SetSize(int colCount, int rowCount, int defaultWidth, int defaultHeight)
{
    widths_.assign(static_cast<std::size_t>(std::max(colCount, 0)), defaultWidth);
    heights_.assign(static_cast<std::size_t>(std::max(rowCount, 0)), defaultHeight);
    // One entry more than there are rows: entry r is the top of row r and the last is the total
    // height, so an empty grid has a total of 0.
    rowStarts_.assign(heights_.size() + 1, 0);
    RowsChanged(0);
    cursor_ = {std::clamp(cursor_.col, 0, std::max(ColCount() - 1, 0)),
               std::clamp(cursor_.row, 0, std::max(RowCount() - 1, 0))};
    // Runs last because it clamps the kept fixed counts and the scroll position against the new
    // size.
    SetFixed(fixedCols_, fixedRows_);
}

void GridGeometry::SetColWidth(int col, int width)
{
    widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
}

void GridGeometry::SetRowHeight(int row, int height)
{
    heights_[static_cast<std::size_t>(row)] = std::max(height, 0);
    RowsChanged(row);
}

// Needs the start of fromRow to be right already. Heights 10, 20, 30 give starts 0, 10, 30, 60;
// setting row 1 to 5 changes only the later ones, to 15 and 45.
void GridGeometry::RowsChanged(int fromRow)
{
    for (std::size_t r = static_cast<std::size_t>(fromRow); r < heights_.size(); ++r)
        rowStarts_[r + 1] = rowStarts_[r] + heights_[r];
}

int64_t GridGeometry::RowStart(int row) const
{
    return rowStarts_[static_cast<std::size_t>(row)];
}

void GridGeometry::SetFixed(int fixedCols, int fixedRows)
{
    // At least one column stays unfixed if the grid has any. The counts are set before the scroll
    // position because its limits depend on them.
    fixedCols_ = std::clamp(fixedCols, 0, std::max(ColCount() - 1, 0));
    fixedRows_ = std::clamp(fixedRows, 0, std::max(RowCount() - 1, 0));
    SetLeftCol(leftCol_);
    SetTopRow(topRow_);
    if (cursor_.col < fixedCols_ || cursor_.row < fixedRows_)
        cursor_ = {std::max(cursor_.col, fixedCols_), std::max(cursor_.row, fixedRows_)};
}

void GridGeometry::SetClientSize(int width, int height)
{
    clientWidth_ = std::max(width, 0);
    clientHeight_ = std::max(height, 0);
    SetLeftCol(leftCol_);
    SetTopRow(topRow_);
}

int GridGeometry::FixedWidth() const
{
    return std::accumulate(widths_.begin(), widths_.begin() + fixedCols_, 0);
}

int GridGeometry::FixedHeight() const
{
    return static_cast<int>(RowStart(fixedRows_));
}

int GridGeometry::TotalWidth() const
{
    return std::accumulate(widths_.begin(), widths_.end(), 0);
}

int GridGeometry::TotalHeight() const
{
    return static_cast<int>(rowStarts_.back());
}

int GridGeometry::MaxLeftCol() const
{
    // Walks back from the last column while whole columns fit. Four columns of 50 with one fixed
    // and a client width of 160 leave room for 110, so two fit and the result is column 2. If not
    // even the last column fits, the clamp gives that column.
    const int room = clientWidth_ - FixedWidth();
    int used = 0;
    int col = ColCount();
    while (col > fixedCols_ && used + ColWidth(col - 1) <= room)
        used += ColWidth(--col);
    return std::clamp(col, fixedCols_, std::max(ColCount() - 1, fixedCols_));
}

int GridGeometry::MaxTopRow() const
{
    const int64_t room = clientHeight_ - FixedHeight();
    // The first row from which the rest fits.
    const int64_t wanted = rowStarts_.back() - room;
    // With starts 0, 10, 30, 60, no fixed rows and a client height of 35, wanted is 25 and the
    // search gives row 2. When no row start is far enough down, the clamp gives the last row.
    const auto first = std::lower_bound(rowStarts_.begin() + fixedRows_, rowStarts_.end() - 1, wanted);
    const int row = static_cast<int>(first - rowStarts_.begin());
    return std::clamp(row, fixedRows_, std::max(RowCount() - 1, fixedRows_));
}

void GridGeometry::SetLeftCol(int col)
{
    leftCol_ = std::clamp(col, fixedCols_, MaxLeftCol());
}

void GridGeometry::SetTopRow(int row)
{
    topRow_ = std::clamp(row, fixedRows_, MaxTopRow());
}

int GridGeometry::VisibleColCount() const
{
    int x = FixedWidth();
    int count = 0;
    // A column cut off by the right edge counts too, since only its left edge is tested.
    for (int col = leftCol_; col < ColCount() && x < clientWidth_; ++col, ++count)
        x += ColWidth(col);
    return count;
}

int GridGeometry::VisibleRowCount() const
{
    const int64_t bottom = RowStart(topRow_) + clientHeight_ - FixedHeight();
    const auto end = std::lower_bound(rowStarts_.begin() + topRow_, rowStarts_.end() - 1, bottom);
    return static_cast<int>(end - (rowStarts_.begin() + topRow_));
}

void GridGeometry::ScrollIntoView(GridCell cell)
{
    if (cell.col >= fixedCols_ && cell.col < ColCount()) {
        if (cell.col < leftCol_) {
            SetLeftCol(cell.col);
        } else {
            // Scrolls right no further than needed, by taking columns leftward from the cell while
            // they fit. A cell wider than the room becomes the left column itself.
            const int room = clientWidth_ - FixedWidth();
            int used = ColWidth(cell.col);
            int left = cell.col;
            while (left > leftCol_ && used + ColWidth(left - 1) <= room)
                used += ColWidth(--left);
            SetLeftCol(std::max(leftCol_, left));
        }
    }
    if (cell.row >= fixedRows_ && cell.row < RowCount()) {
        if (cell.row < topRow_) {
            SetTopRow(cell.row);
        } else {
            // The same for rows: the first row from the present top whose start reaches wanted. If
            // the cell already fits, that is the present top row and nothing moves.
            const int64_t wanted = RowStart(cell.row + 1) - (clientHeight_ - FixedHeight());
            const auto first = std::lower_bound(rowStarts_.begin() + topRow_, rowStarts_.begin() + cell.row, wanted);
            SetTopRow(static_cast<int>(first - rowStarts_.begin()));
        }
    }
}

std::optional<int> GridGeometry::ColLeft(int col) const
{
    if (col < fixedCols_)
        return std::accumulate(widths_.begin(), widths_.begin() + col, 0);
    if (col < leftCol_)
        return std::nullopt;
    return FixedWidth() + std::accumulate(widths_.begin() + leftCol_, widths_.begin() + col, 0);
}

std::optional<int> GridGeometry::RowTop(int row) const
{
    if (row < fixedRows_)
        return static_cast<int>(RowStart(row));
    if (row < topRow_)
        return std::nullopt;
    return static_cast<int>(FixedHeight() + RowStart(row) - RowStart(topRow_));
}

// Cells outside the grid or scrolled away give an empty rectangle, but cells past the right or
// bottom edge still get their full position, unclipped.
CellRect GridGeometry::CellRectOf(GridCell cell) const
{
    if (cell.col < 0 || cell.row < 0 || cell.col >= ColCount() || cell.row >= RowCount())
        return {};
    const std::optional<int> left = ColLeft(cell.col);
    const std::optional<int> top = RowTop(cell.row);
    if (!left || !top)
        return {};
    return {*left, *top, *left + ColWidth(cell.col), *top + RowHeight(cell.row)};
}

GridCell GridGeometry::MouseCoord(int x, int y) const
{
    GridCell found;
    int left = 0;
    for (int col = 0; col < ColCount(); ++col) {
        // After the fixed columns the walk jumps over the hidden ones, so left stays in step with
        // the screen.
        if (col == fixedCols_)
            col = leftCol_;
        if (col >= ColCount())
            break;
        if (x >= left && x < left + ColWidth(col)) {
            found.col = col;
            break;
        }
        left += ColWidth(col);
    }
    if (y >= 0 && y < FixedHeight()) {
        // The row before the first start beyond y holds the point. Rows of zero height are passed
        // over: starts 0, 10, 10, 30 with y at 10 give row 2.
        found.row = static_cast<int>(std::upper_bound(rowStarts_.begin(), rowStarts_.begin() + fixedRows_ + 1, y)
                                     - rowStarts_.begin()) - 1;
    } else if (y >= FixedHeight()) {
        // Turns the client position into a distance from the top of the whole grid; a point below
        // the last row finds none.
        const int64_t at = RowStart(topRow_) + (y - FixedHeight());
        if (at < rowStarts_.back()) {
            const auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.end(), at);
            found.row = static_cast<int>(after - rowStarts_.begin()) - 1;
        }
    }
    if (found.col < 0 || found.row < 0)
        return {};
    return found;
}

} // namespace sheetwindow
