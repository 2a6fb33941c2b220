/*
 * Fits a caption by stepping the font size down, then by squeezing it horizontally if it is still
 * too wide. FittedText carries the font and squeeze from FitText to DrawFittedText, which must
 * apply both for the text to take the stated width.
 */
#include "tools/skingen/TextFit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace skingen {
namespace {

// Below this size the glyphs of a bold sans face start to merge.
constexpr int kMinPixelSize = 7;

QFont BoldFont(Typeface typeface, int pixelSize)
{
    QFont font(typeface == Typeface::Mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

FittedText FitText(const QString& text, Typeface typeface, qreal maxWidth, int maxPixelSize)
{
    // A maxPixelSize under the minimum is raised to it; the loop is then skipped and the squeeze
    // alone narrows the text.
    int pixelSize = std::max(maxPixelSize, kMinPixelSize);
    QFont font = BoldFont(typeface, pixelSize);
    qreal width = QFontMetricsF(font).horizontalAdvance(text);
    while (width > maxWidth && pixelSize > kMinPixelSize) {
        font = BoldFont(typeface, --pixelSize);
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    // Text 50 wide for a maxWidth of 40 gets a squeeze of 0.8 and a width of 40.
    const qreal squeeze = width > maxWidth ? maxWidth / width : 1.0;
    return {text, font, squeeze, width * squeeze};
}

void DrawFittedText(QPainter& painter, const FittedText& fitted, QPointF centre, const QColor& colour)
{
    const QFontMetricsF metrics(fitted.font);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(fitted.font);
    painter.setPen(colour);
    painter.translate(centre);
    painter.scale(fitted.squeeze, 1.0);
    const qreal naturalWidth = metrics.horizontalAdvance(fitted.text);
    // The position is the baseline's left end, relative to the translated centre. The width is the
    // unsqueezed one because the scale shrinks this offset too.
    painter.drawText(QPointF(-naturalWidth / 2, metrics.capHeight() / 2), fitted.text);
    painter.restore();
}

} // namespace skingen
