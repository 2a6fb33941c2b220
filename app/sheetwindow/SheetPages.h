#pragma once

#include "app/sheetwindow/CellCanvas.h"
#include "app/sheetwindow/GridGeometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwindow {

class cuiSheet;

// How a sheet's grid is cut into pages: the columns after the fixed
// columns in blocks from left to right, the rows after the fixed rows in
// blocks from top to bottom. Every page shows the fixed rows and columns
// and one column block of one row block.
struct PagePlan {
    std::vector<int> colBlocks;
    std::vector<int> rowBlocks;
};

// One printed page: the sheet's spec, the printable rectangle, the block
// of columns and rows it shows and that block's bounding rectangle.
struct PrintedPage {
    std::string spec;
    CellRect printable;
    CellRect block;
    int firstCol = 0;
    int firstRow = 0;
    int colCount = 0;
    int rowCount = 0;
};

// The printable rectangle of a page from margins in millimetres ("left,
// top, right, bottom", items trimmed) at the given pixels per inch, used
// for both directions; a missing or unreadable margin counts 0.
CellRect PrintableRect(std::string_view margins, int pixelsPerInch, int pageWidth, int pageHeight);

// The page frame's band unit for a frame text of height h, and the inner
// rectangle the frame leaves for the block.
int FrameUnit(int textHeight);
CellRect FrameInner(const CellRect& printable, int textHeight);

// Cuts the sheet's grid into blocks that fit width x height with the fixed
// columns and rows; a column under a joined cell of the fixed rows never
// begins a block. Every block has at least one column or row.
PagePlan PlanPages(const cuiSheet& sheet, const GridGeometry& grid, int width, int height);

// Lays the fixed rows and the rows firstRow.. (rowCount of them), in each
// the fixed columns and the columns firstCol.. (colCount), from the top
// left of at; paints each cell when a canvas is given. Gives the bounding
// rectangle of the block.
CellRect DrawBlock(cuiSheet& sheet, const GridGeometry& grid, CellCanvas* canvas, CellRect at, int firstCol,
                   int firstRow, int colCount, int rowCount);

// Whether the block lies inside the inner rectangle, and the factor by
// which its font is to shrink when it does not (block sizes count at
// least one pixel).
bool BlockFits(const CellRect& block, const CellRect& inner);
double ShrinkFactor(const CellRect& block, const CellRect& inner);
// A font height (negative: pixels of the character) scaled by the factor,
// kept negative and at least one pixel.
int ShrunkFontHeight(int height, double factor);

// Makes the block measured on the preview match the printed block's size
// by spreading the difference over the block's columns and rows (fixed
// ones untouched). Refuses (false, nothing changed) a page without columns
// or rows or a block whose columns or rows have no size to spread over.
bool FitPreviewBlock(GridGeometry& grid, const PrintedPage& page, const CellRect& measured);

} // namespace sheetwindow
