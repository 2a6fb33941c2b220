#pragma once

#include <QRect>

class QPainter;

namespace skingen {

// Paints a title strip: a display-like bar, backlit when the window has the
// focus, with the plate of the about image (`badgeWidth` wide) at its left.
// It holds no text: each window writes its own title.
void PaintTitleStrip(QPainter& painter, const QRect& strip, bool focused, int badgeWidth);

// Paints the title-bar sheet: the panels' title strips and the title buttons.
void PaintTitleBarSheet(QPainter& painter);

} // namespace skingen
