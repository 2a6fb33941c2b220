#pragma once

#include "app/sheetwindow/CellCanvas.h"

namespace sheetwindow {

// The warning and error marks as they print: black shapes in a square of
// the given width from (left, top), drawn as polygons so that they keep
// their shape at any printer resolution. The error mark is a filled cross;
// the warning mark a white triangle outlined in black with a black
// exclamation mark.
void DrawPrintedMark(CellCanvas& canvas, bool error, int left, int top, int width);

} // namespace sheetwindow
