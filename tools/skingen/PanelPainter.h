#pragma once

#include "tools/skingen/Drawing.h"

#include <QSize>

class QPainter;

namespace skingen {

// A panel's background: the brushed face, the unfocused title strip over its
// top 21 rows, the LCD windows sunk into the face, and the panel's engraved
// name at the bottom left.
void PaintPanelBase(QPainter& painter, QSize size, const PanelBase& base);

// A small engraved label on the face.
void PaintPanelLabel(QPainter& painter, QSize size, const PanelLabel& label);

} // namespace skingen
