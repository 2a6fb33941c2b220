#pragma once

#include <QRect>

#include <string_view>

class QPainter;

namespace skingen {

// Paints a title strip: a display-like bar, backlit when the window has the
// focus, with the about badge (`badgeWidth` wide) at its left and the title
// after it.
void PaintTitleStrip(QPainter& painter, const QRect& strip, std::string_view title, bool focused, int badgeWidth);

// Paints the title-bar sheet: the panels' title strips and the title buttons.
void PaintTitleBarSheet(QPainter& painter);

} // namespace skingen
