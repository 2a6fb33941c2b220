/*
 * Picks the vertical place first, then the horizontal one, which depends on whether the pop-up had
 * to cover the cell's rows.
 */
#include "app/sheetwindow/PlaceNearCell.h"

namespace sheetwindow {

WindowPlace PlaceNearCell(const CellRect& cell, int width, int height, const CellRect& workArea)
{
    WindowPlace place{cell.left + 8, cell.bottom};
    bool overlaps = false;
    if (place.top + height > workArea.bottom) {
        if (height >= cell.top - workArea.top) {
            place.top = workArea.bottom - height;
            overlaps = true;
        } else {
            place.top = cell.top - height;
        }
    }
    if (place.left + width > workArea.right) {
        place.left = workArea.right - width;
        // Only a pop-up lying over the cell's rows steps aside to the left; one above or below
        // just slides back inside the right edge.
        if (overlaps && width < cell.left - workArea.left)
            place.left = cell.left - width;
    }
    return place;
}

} // namespace sheetwindow
