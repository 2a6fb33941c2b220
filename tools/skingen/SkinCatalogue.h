#pragma once

#include "tools/skingen/Drawing.h"

#include <QSize>

#include <span>
#include <string_view>

namespace skingen {

// One bitmap of the skin: its resource name, its size and how it is drawn.
struct SkinBitmap {
    std::string_view name;
    // An empty size stands for the size SkinSheets gives the sheet of that name.
    QSize size;
    Drawing drawing;
};

// Every bitmap the generator writes, each in one line.
std::span<const SkinBitmap> SkinCatalogue();

// The size of a bitmap; throws when the catalogue gives none and SkinSheets
// does not know the name.
QSize BitmapSize(const SkinBitmap& bitmap);

} // namespace skingen
