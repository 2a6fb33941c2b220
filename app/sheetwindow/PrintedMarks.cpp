#include "app/sheetwindow/PrintedMarks.h"

#include "app/sheetwindow/SheetColours.h"

namespace sheetwindow {
namespace {

// A diagonal cross whose arms end in cuts of h across the square's corners.
void DrawCross(CellCanvas& canvas, int x, int y, int w, int h)
{
    const int m = w / 2;
    const CanvasPoint cross[] = {{x, y + h},         {x + h, y},         {x + m, y + m - h}, {x + w - h, y},
                                 {x + w, y + h},     {x + m + h, y + m}, {x + w, y + w - h}, {x + w - h, y + w},
                                 {x + m, y + m + h}, {x + h, y + w},     {x, y + w - h},     {x + m - h, y + m}};
    canvas.Polygon(cross, Black, Black, 1);
}

// A triangle standing on the square's bottom edge, its apex at the top's
// middle, with a bar narrowing downwards and a dot below it.
void DrawExclamation(CellCanvas& canvas, int x, int y, int w, int h)
{
    const int j = x + w / 2;
    const int foot = w / 10;
    const CanvasPoint triangle[] = {{j, y}, {x + w, y + w}, {x, y + w}};
    canvas.Polygon(triangle, White, Black, w / 16 + 1);
    const CanvasPoint bar[] = {{j - h, y + w / 3}, {j + h, y + w / 3}, {j + foot, y + 2 * w / 3},
                               {j - foot, y + 2 * w / 3}};
    canvas.Polygon(bar, Black, Black, 1);
    const int dot = y + 3 * w / 4;
    const CanvasPoint point[] = {{j - foot, dot}, {j + foot, dot}, {j + foot, dot + w / 6}, {j - foot, dot + w / 6}};
    canvas.Polygon(point, Black, Black, 1);
}

} // namespace

void DrawPrintedMark(CellCanvas& canvas, bool error, int left, int top, int width)
{
    const int h = width / 8;
    if (error)
        DrawCross(canvas, left, top, width, h);
    else
        DrawExclamation(canvas, left, top, width, h);
}

} // namespace sheetwindow
