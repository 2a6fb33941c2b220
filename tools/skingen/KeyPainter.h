#pragma once

#include "tools/skingen/Drawing.h"
#include "tools/skingen/KeyFace.h"

#include <QColor>
#include <QRect>

#include <string_view>

class QPainter;

namespace skingen {

// How a key is shown: pressed (sunk) or at rest, lit (its function on) or not.
struct KeyLook {
    bool pressed;
    bool lit;
};

// The look of sprite `index` within a face of key-sheet sprites: bit 0 set
// means at rest, bit 1 means lit.
KeyLook KeySheetLook(int index);

// The colour of captions and glyphs in a look.
QColor InkColour(KeyLook look);

// Paints a bevelled key body filling `cell`, with an indicator strip along its
// top when `indicator` is set, and returns the rectangle left for the key's
// content (shifted down and right when the key is pressed).
QRect PaintKeyBody(QPainter& painter, const QRect& cell, KeyLook look, bool indicator);

// Paints a whole key: body, caption, arrow and marks.
void PaintKey(QPainter& painter, const QRect& cell, const KeyFace& face, KeyLook look, bool indicator);

// Paints every sprite of the key sheet `name`; throws when the faces do not
// match the sheet's sprite count.
void PaintKeySheet(QPainter& painter, std::string_view name, const KeySheet& drawing);

} // namespace skingen
