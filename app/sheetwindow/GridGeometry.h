#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sheetwindow {

// A rectangle in grid client pixels; right and bottom are exclusive.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CellRect&) const = default;
};

struct GridCell {
    int col = -1;
    int row = -1;

    bool operator==(const GridCell&) const = default;
};

// The geometry of a grid with fixed columns and rows: column widths, row
// heights, the scrolled position (the left column and top row of the
// scrolling part), the cursor and the client size. The fixed columns and
// rows always show; the others scroll by whole columns and rows. Row tops
// are kept as running sums so that finding a row or a cell's rectangle
// costs a look-up, however many rows the grid has.
class GridGeometry {
public:
    void SetSize(int colCount, int rowCount, int defaultWidth, int defaultHeight);
    int ColCount() const { return static_cast<int>(widths_.size()); }
    int RowCount() const { return static_cast<int>(heights_.size()); }

    int ColWidth(int col) const { return widths_[static_cast<std::size_t>(col)]; }
    int RowHeight(int row) const { return heights_[static_cast<std::size_t>(row)]; }
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    // Both kept below the counts.
    void SetFixed(int fixedCols, int fixedRows);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }

    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    // Kept between the first non-fixed column or row and the last one from
    // which the rest still fills the client area.
    void SetLeftCol(int col);
    void SetTopRow(int row);
    int MaxLeftCol() const;
    int MaxTopRow() const;

    GridCell Cursor() const { return cursor_; }
    void SetCursor(GridCell cell) { cursor_ = cell; }

    // The columns and rows of the scrolling part that show, wholly or in
    // part.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // Scrolls the least so that the cell shows whole where it can.
    void ScrollIntoView(GridCell cell);

    // The cell's rectangle on the client area; empty for a cell scrolled
    // away.
    CellRect CellRectOf(GridCell cell) const;
    // The cell under the client point; -1, -1 outside every cell.
    GridCell MouseCoord(int x, int y) const;

    // Sum of all widths / heights.
    int TotalWidth() const;
    int TotalHeight() const;
    int FixedWidth() const;
    int FixedHeight() const;

private:
    // Client x of the column's left edge, nullopt when it is scrolled away.
    std::optional<int> ColLeft(int col) const;
    std::optional<int> RowTop(int row) const;
    void RowsChanged(int fromRow);
    // Start offset of a row within all rows.
    int64_t RowStart(int row) const;

    std::vector<int> widths_;
    std::vector<int> heights_;
    std::vector<int64_t> rowStarts_{0};   // running sums of heights_, one more entry
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int leftCol_ = 0;
    int topRow_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    GridCell cursor_{0, 0};
};

} // namespace sheetwindow
