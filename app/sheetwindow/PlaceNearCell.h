#pragma once

#include "app/sheetwindow/GridGeometry.h"

namespace sheetwindow {

struct WindowPlace {
    int left = 0;
    int top = 0;

    bool operator==(const WindowPlace&) const = default;
};

// Where a pop-up window of the given size opens beside a cell (both in
// screen coordinates): below the cell and 8 pixels right of its left edge;
// above it, or over it at the bottom of the work area, when the work area
// ends below; left of it when it would pass the work area's right edge.
WindowPlace PlaceNearCell(const CellRect& cell, int width, int height, const CellRect& workArea);

} // namespace sheetwindow
