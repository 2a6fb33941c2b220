#pragma once

#include "app/core/ColorNames.h"
#include "app/core/FontSpec.h"
#include "app/sheetwindow/GridGeometry.h"

#include <span>
#include <string_view>

namespace sheetwindow {

struct TextExtent {
    int width = 0;
    int height = 0;
};

struct CanvasPoint {
    int x = 0;
    int y = 0;
};

// What a sheet draws and measures on: the grid on the screen, a printer
// page or a preview page. Colours are the class library's (system colours
// with the top bit set); text is the program's 8-bit text.
class CellCanvas {
public:
    virtual ~CellCanvas() = default;

    virtual void SetFont(const core::FontSpec& font) = 0;
    // One line of text in the current font.
    virtual TextExtent MeasureLine(std::string_view text) = 0;
    virtual void FillRect(const CellRect& rect, core::ColorValue colour) = 0;
    // One line of text with its top left at (x, y), clipped to the rectangle;
    // gives the x just after the text.
    virtual int TextOut(int x, int y, std::string_view text, const CellRect& clip, core::ColorValue colour) = 0;
    // A filled polygon outlined with a pen of the given width.
    virtual void Polygon(std::span<const CanvasPoint> points, core::ColorValue fill, core::ColorValue outline,
                         int outlineWidth) = 0;
    // The warning (4) and error (5) marks of the image list on the screen,
    // and their size.
    virtual void DrawMark(int image, int x, int y) = 0;
    virtual int MarkSize() const = 0;
    // The colour as 0x00BBGGRR, system colours resolved.
    virtual core::ColorValue Resolve(core::ColorValue colour) const = 0;
};

} // namespace sheetwindow
