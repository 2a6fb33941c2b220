#pragma once

#include "app/core/ColorNames.h"
#include "app/core/FontSpec.h"

#include <QColor>
#include <QFont>

namespace sheetwindow {

// A colour of the class library as the sheets draw it: system colours by
// the classic desktop scheme, so that every sheet looks alike on every
// desktop.
QColor SheetColour(core::ColorValue colour);
core::ColorValue ResolveColour(core::ColorValue colour);

// A font spec of the cell language as a Qt font: a negative height is the
// character height in pixels, otherwise the size in points counts; the
// class library's sans-serif face becomes the program's dialog face.
QFont SheetFont(const core::FontSpec& font);

} // namespace sheetwindow
