#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace skingen {

// The typefaces of the skin (from the DejaVu family).
enum class Typeface { Sans, Mono };

// A caption fitted into a width: its font, a horizontal squeeze (1 when the
// font alone makes it fit) and the width it then takes.
struct FittedText {
    QString text;
    QFont font;
    qreal squeeze;
    qreal width;
};

// The largest bold font from maxPixelSize down to a legible minimum that fits
// `text` into maxWidth; text still too wide at the minimum is squeezed.
FittedText FitText(const QString& text, Typeface typeface, qreal maxWidth, int maxPixelSize);

// Draws fitted text centred on `centre`, its capitals centred vertically.
void DrawFittedText(QPainter& painter, const FittedText& fitted, QPointF centre, const QColor& colour);

} // namespace skingen
