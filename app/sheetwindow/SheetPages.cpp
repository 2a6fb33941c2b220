/*
 * Cuts a sheet's grid into page-sized blocks and does the arithmetic around them, from margins in
 * millimetres to the pixels of each cell. A block is measured by DrawBlock without a canvas and
 * tested with BlockFits; where it is too large, ShrinkFactor and ShrunkFontHeight give the font
 * for a new layout. FitPreviewBlock goes the other way and resizes the grid itself to match a
 * block measured before.
 */
#include "app/sheetwindow/SheetPages.h"

#include "app/sheetwindow/cuiSheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sheetwindow {
namespace {

constexpr double MillimetresToInches = 0.03937007874015748;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Drops index items from the front, then reads the next one: for "5, 10" and index 1 it trims "
// 10" and gives 10. The trimming matters because from_chars doesn't skip leading blanks; when it
// fails, value keeps its 0.
double MarginAt(std::string_view margins, int index)
{
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = margins.find(',');
        if (comma == std::string_view::npos)
            return 0;
        margins.remove_prefix(comma + 1);
    }
    const std::string_view item = Trimmed(margins.substr(0, margins.find(',')));
    double value = 0;
    std::from_chars(item.data(), item.data() + item.size(), value);
    return value;
}

// A grid without fixed rows gives false for every column, so any column may then begin a block.
bool JoinedInFixedRows(const cuiSheet& sheet, const GridGeometry& grid, int col)
{
    for (int row = 0; row < grid.FixedRows(); ++row) {
        if (sheet.GetCell(col, row).lookFlags & sheet::cmcCellObj::LookJoined)
            return true;
    }
    return false;
}

// Spreads amount over the sizes: each takes its share, shrinking or
// growing, until the amount is used up or no size is left to take it.
template <typename Share>
void Spread(std::vector<int*>& sizes, int amount, bool shrink, Share share)
{
    // Shares are rounded down, so several rounds may be needed. Growing 30 and 50 by 10 with
    // shares in proportion to a total of 80 adds 3 and 4, then 1 and 1, then 1 to the first,
    // giving 35 and 55. Sizes of 0 stay 0, and shrinking stops at 0. The share must be at least 1,
    // or the amount would never run out.
    while (amount > 0) {
        bool changed = false;
        for (int* size : sizes) {
            if (amount <= 0 || *size <= 0)
                continue;
            const int step = shrink ? std::min(share(*size, amount), *size) : share(*size, amount);
            *size += shrink ? -step : step;
            amount -= step;
            changed = true;
        }
        if (!changed)
            return;
    }
}

} // namespace

// Right and bottom are truncated after the subtraction, not before: at 300 pixels per inch a 10 mm
// margin is 118.11 pixels, so left is 118 and the right edge of a 2480 pixel page is 2361.
CellRect PrintableRect(std::string_view margins, int pixelsPerInch, int pageWidth, int pageHeight)
{
    const double unit = pixelsPerInch * MillimetresToInches;
    return {static_cast<int>(std::trunc(MarginAt(margins, 0) * unit)),
            static_cast<int>(std::trunc(MarginAt(margins, 1) * unit)),
            static_cast<int>(std::trunc(pageWidth - MarginAt(margins, 2) * unit)),
            static_cast<int>(std::trunc(pageHeight - MarginAt(margins, 3) * unit))};
}

int FrameUnit(int textHeight)
{
    return static_cast<int>(std::trunc(textHeight * 0.1 + 1));
}

// Takes the text height and six units off both top and bottom: a height of 42 has a unit of 5, so
// 72 pixels go at each end. The width stays whole.
CellRect FrameInner(const CellRect& printable, int textHeight)
{
    const int a = FrameUnit(textHeight);
    return {printable.left, printable.top + textHeight + 6 * a, printable.right,
            printable.bottom - textHeight - 6 * a};
}

PagePlan PlanPages(const cuiSheet& sheet, const GridGeometry& grid, int width, int height)
{
    PagePlan plan;
    const int cols = grid.ColCount();
    for (int start = grid.FixedCols(); start < cols;) {
        // The first column is taken without a width test, so a column wider than the page gets a
        // block of its own and the loop still advances.
        int sum = grid.FixedWidth() + grid.ColWidth(start);
        int end = start + 1;   // the block so far is start .. end - 1
        int lastBreak = -1;
        const auto noteBreak = [&] {
            if (end < cols && !JoinedInFixedRows(sheet, grid, end))
                lastBreak = end;
        };
        noteBreak();
        while (end < cols && sum + grid.ColWidth(end) <= width) {
            sum += grid.ColWidth(end);
            ++end;
            noteBreak();
        }
        // Prefers the last column that may begin a block over the widest fit. With no fixed
        // columns, three columns of 40, a width of 100 and column 2 joined, two columns fit but
        // the cut falls before column 1, giving blocks of 1 and 2. Where no such column was found,
        // it cuts at end.
        const int stop = end == cols ? cols : lastBreak > start ? lastBreak : end;
        plan.colBlocks.push_back(stop - start);
        start = stop;
    }
    const int rows = grid.RowCount();
    // Rows are filled the same way, but may be cut anywhere, as joined cells aren't looked at
    // here.
    for (int start = grid.FixedRows(); start < rows;) {
        int sum = grid.FixedHeight() + grid.RowHeight(start);
        int end = start + 1;
        while (end < rows && sum + grid.RowHeight(end) <= height)
            sum += grid.RowHeight(end++);
        plan.rowBlocks.push_back(end - start);
        start = end;
    }
    return plan;
}

// Measuring and painting share this one walk, so a block measured with a null canvas covers the
// same pixels when it is painted with the grid unchanged.
CellRect DrawBlock(cuiSheet& sheet, const GridGeometry& grid, CellCanvas* canvas, CellRect at, int firstCol,
                   int firstRow, int colCount, int rowCount)
{
    std::vector<int> cols;
    for (int col = 0; col < grid.FixedCols(); ++col)
        cols.push_back(col);
    for (int col = firstCol; col < firstCol + colCount; ++col)
        cols.push_back(col);
    std::vector<int> rows;
    for (int row = 0; row < grid.FixedRows(); ++row)
        rows.push_back(row);
    for (int row = firstRow; row < firstRow + rowCount; ++row)
        rows.push_back(row);
    CellRect bounds{at.left, at.top, at.left, at.top};
    int y = at.top;
    for (int row : rows) {
        int x = at.left;
        for (int col : cols) {
            const CellRect rect{x, y, x + grid.ColWidth(col), y + grid.RowHeight(row)};
            if (canvas)
                sheet.PaintCell(*canvas, {col, row}, rect, false);
            x = rect.right;
        }
        bounds.right = x;
        y += grid.RowHeight(row);
    }
    bounds.bottom = y;
    return bounds;
}

// Compares only the right and bottom edges, so the block must have been laid from inner's top left
// corner.
bool BlockFits(const CellRect& block, const CellRect& inner)
{
    return block.right <= inner.right && block.bottom <= inner.bottom;
}

// The tighter direction decides: a 500 x 400 block in 400 x 360 gives 0.8 and 0.9, so 0.8. The
// block's sizes are doubles to keep the divisions from truncating.
double ShrinkFactor(const CellRect& block, const CellRect& inner)
{
    const double width = std::max(1, block.Width());
    const double height = std::max(1, block.Height());
    return std::min(inner.Height() / height, inner.Width() / width);
}

int ShrunkFontHeight(int height, double factor)
{
    return -std::max(1, static_cast<int>(std::trunc(std::abs(height) * factor)));
}

bool FitPreviewBlock(GridGeometry& grid, const PrintedPage& page, const CellRect& measured)
{
    // Checked before any size is read, because the grid's width and height accessors index without
    // a range check.
    if (page.colCount <= 0 || page.rowCount <= 0 || page.firstCol < 0 || page.firstRow < 0
        || page.firstCol + page.colCount > grid.ColCount() || page.firstRow + page.rowCount > grid.RowCount())
        return false;
    std::vector<int> widths;
    std::vector<int> heights;
    for (int col = page.firstCol; col < page.firstCol + page.colCount; ++col)
        widths.push_back(grid.ColWidth(col));
    for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row)
        heights.push_back(grid.RowHeight(row));
    int64_t total = 0;
    for (int width : widths)
        total += std::max(0, width);
    int64_t totalHeight = 0;
    for (int height : heights)
        totalHeight += std::max(0, height);
    // total divides in the column shares below, so it must not be 0.
    if (total == 0 || totalHeight == 0)
        return false;

    std::vector<int*> sizes;
    const int across = page.block.right - measured.right;
    int amount = std::abs(across);
    // When narrowing, a tenth of the free space right of the printed block is left in: with edges
    // at 950 measured, 900 printed and 1000 printable, the columns give up 40 pixels, not 50.
    if (across < 0)
        amount -= (page.printable.right - page.block.right) / 10;
    for (int& width : widths)
        sizes.push_back(&width);
    Spread(sizes, amount, across < 0, [total](int size, int left) {
        return std::max(1, static_cast<int>(int64_t{size} * left / total));
    });

    sizes.clear();
    const int down = page.block.bottom - measured.bottom;
    const int rowAmount = std::abs(down);
    // Rows change by equal steps, unlike columns, which change in proportion to their width.
    const int share = std::max(1, rowAmount / page.rowCount);
    for (int& height : heights)
        sizes.push_back(&height);
    Spread(sizes, rowAmount, down < 0, [share](int, int) { return share; });

    // The new sizes are worked out on copies and reach the grid only here, after every refusal.
    for (std::size_t i = 0; i < widths.size(); ++i)
        grid.SetColWidth(page.firstCol + static_cast<int>(i), widths[i]);
    for (std::size_t i = 0; i < heights.size(); ++i)
        grid.SetRowHeight(page.firstRow + static_cast<int>(i), heights[i]);
    return true;
}

} // namespace sheetwindow
