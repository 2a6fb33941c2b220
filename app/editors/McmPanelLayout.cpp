/*
 * Computes where the monitor box's cells, texts, level segments and information strip lie; all of
 * it is plain arithmetic except the scroll, which remembers its position between calls.
 */
#include "app/editors/McmPanelLayout.h"

namespace editors {
namespace {

constexpr int Columns = 5;
constexpr int Pitch = 96;
constexpr int CellSize = 95;
constexpr int FirstCell = 3;
constexpr int TextIndent = 5;
constexpr int SegmentPitch = 8;
constexpr int SegmentWidth = 7;

} // namespace

McmRect McmCellRect(int cell)
{
    // Cell 7 is column 2 of row 1: left 2 * 96 + 3 = 195, top 99, right 290, bottom 194.
    const int left = cell % Columns * Pitch + FirstCell;
    const int top = cell / Columns * Pitch + FirstCell;
    return {left, top, left + CellSize, top + CellSize};
}

int McmCellAt(int x, int y)
{
    for (int cell = 0; cell < McmCellCount; ++cell) {
        if (McmCellRect(cell).Contains(x, y))
            return cell;
    }
    return -1;
}

McmCellTextPlaces McmCellText(const McmRect& cell)
{
    return {cell.left + TextIndent, cell.top + 3, cell.top + 21, cell.top + 37, cell.top + 55};
}

McmRect McmLevelSegment(const McmRect& cell, int segment)
{
    const int left = cell.left + 8 + SegmentPitch * segment;
    return {left, cell.top + 74, left + SegmentWidth, cell.top + 88};
}

int McmMessageLeft(int width)
{
    const int areaWidth = McmInfoArea.right - McmInfoArea.left + 1;
    const int spare = areaWidth - width;
    // Half the spare room rounded down, also when the message is wider.
    const int left = McmInfoArea.left + (spare - (spare < 0 ? 1 : 0)) / 2;
    return width % 2 == 0 && width > areaWidth ? left + 1 : left;
}

int McmInfoScroll::SourceX(int32_t step, int width, bool scroll)
{
    if (step != lastStep_) {
        lastStep_ = step;
        // The position advances once per changed step, however often the strip is drawn.
        if (++position_ > width + McmInfoTextX)
            position_ = 0;
    }
    // With width 300 the view starts at 202; at position 300 it is 502 % 502 = 0, the start of the
    // gap.
    return scroll ? (position_ + McmInfoTextX) % (width + McmInfoTextX) : McmInfoTextX;
}

} // namespace editors
