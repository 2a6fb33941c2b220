#pragma once

#include <array>
#include <cstdint>

namespace editors {

// The monitor box's drawing geometry, in pixels of its two images.

// A rectangle with its right and bottom edges outside it.
struct McmRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline constexpr int McmPanelSize = 485;
inline constexpr int McmCellCount = 25;
inline constexpr int McmLevelSegments = 10;
// The frequency text's characters are placed one by one; its two dots are
// narrower than the digits.
inline constexpr std::array<int, 12> McmFrequencyOffsets = {0, 8, 16, 24, 32, 35, 43, 51, 59, 62, 70, 78};

// Cell i of the 5 x 5 grid, rows of five from the top; one pixel apart.
McmRect McmCellRect(int cell);
// The cell under a point of the cells' image, or -1 between cells.
int McmCellAt(int x, int y);
// The text positions in a cell: the label, the two name lines, the frequency.
struct McmCellTextPlaces {
    int x;
    int labelY;
    int name1Y;
    int name2Y;
    int frequencyY;
};
McmCellTextPlaces McmCellText(const McmRect& cell);
// Segment j of a cell's level bar, with its black border.
McmRect McmLevelSegment(const McmRect& cell, int segment);

// The information strip.
inline constexpr int McmInfoWidth = 209;
inline constexpr int McmInfoHeight = 21;
// The strip's drawing area inside its frame.
inline constexpr McmRect McmInfoArea{2, 2, 206, 18};
// The work image the strip's line is drawn on, and where on it the line
// starts: the blank before it is the gap between two passes of a scroll.
inline constexpr int McmInfoWorkWidth = 1200;
inline constexpr int McmInfoTextX = 202;
// The width of the strip's window on the work image.
inline constexpr int McmInfoView = 202;
// The strip's text, on the work image and in the strip.
inline constexpr int McmInfoTop = 5;
inline constexpr int McmInfoLineHeight = 17;

// The left edge of a message of the width, centred in the strip.
int McmMessageLeft(int width);

// Where the strip's view of its line is: it stands at the line's start, and
// while the line scrolls it moves one pixel to the right each time the
// step changes, past the line's end, over the gap, and round again. Step 0
// of a changed line restarts it.
class McmInfoScroll {
public:
    // Step 0 puts the view back at the line's start.
    void Restart()
    {
        position_ = 0;
        lastStep_ = 0;
    }
    // The view's left edge on the work image for a line of the width.
    int SourceX(int32_t step, int width, bool scroll);

private:
    int position_ = 0;
    int32_t lastStep_ = 0;
};

} // namespace editors
