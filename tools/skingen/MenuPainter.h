#pragma once

class QPainter;

namespace skingen {

// The control bar's sheets. Each menu key has four looks side by side:
// normal, hovered, on and hovered, on.

// The menu icons, one row of looks per icon.
void PaintMenuIconSheet(QPainter& painter);
// The control bar's title strip and its MAIN and SUB keys.
void PaintMenuBarSheet(QPainter& painter);

} // namespace skingen
