#pragma once

#include "tools/skingen/Drawing.h"

#include <QSize>

#include <span>
#include <string>

namespace skingen {

// One bitmap of the skin: its resource name, its size and how it is drawn.
struct SkinBitmap {
    std::string name;
    // An empty size stands for the size SkinSheets gives the sheet of that name.
    QSize size;
    Drawing drawing;
};

// Every bitmap the generator writes: the control bar's sheets, the knob
// renderer's markers and faces, and every sprite and background the panels
// load by name.
std::span<const SkinBitmap> SkinCatalogue();

// The size of a bitmap; throws when the catalogue gives none and SkinSheets
// does not know the name.
QSize BitmapSize(const SkinBitmap& bitmap);

} // namespace skingen
