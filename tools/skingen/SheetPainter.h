#pragma once

#include "tools/skingen/SkinCatalogue.h"

#include <QImage>

namespace skingen {

// Draws one bitmap of the catalogue; throws when its entry is inconsistent.
QImage PaintBitmap(const SkinBitmap& bitmap);

} // namespace skingen
