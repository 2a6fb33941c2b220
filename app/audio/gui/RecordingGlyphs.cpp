/*
 * Paints the button faces in code on small transparent pixmaps. For each glyph RecordingGlyphIcon
 * asks Face for an enabled and a disabled picture, and Face lets Draw paint them.
 */
#include "app/audio/gui/RecordingGlyphs.h"

#include <QPainter>
#include <QPixmap>

namespace audio {
namespace {

constexpr int kSize = 12;

void Draw(QPainter& painter, RecordingGlyph glyph, bool enabled)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor ink = enabled ? QColor(32, 32, 32) : QColor(150, 150, 150);
    switch (glyph) {
    case RecordingGlyph::Record:
        painter.setBrush(enabled ? QColor(208, 24, 24) : QColor(200, 160, 160));
        painter.drawEllipse(QRectF(1.5, 1.5, kSize - 3, kSize - 3));
        break;
    case RecordingGlyph::Stop:
        painter.setBrush(ink);
        painter.drawRect(QRectF(2, 2, kSize - 4, kSize - 4));
        break;
    case RecordingGlyph::Pause:
        painter.setBrush(ink);
        painter.drawRect(QRectF(2, 2, 3, kSize - 4));
        // The bars cover x 2 to 5 and 7 to 10, leaving a gap of 2 and equal margins.
        painter.drawRect(QRectF(kSize - 5, 2, 3, kSize - 4));
        break;
    }
}

QPixmap Face(RecordingGlyph glyph, bool enabled)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Draw(painter, glyph, enabled);
    return pixmap;
}

} // namespace

QIcon RecordingGlyphIcon(RecordingGlyph glyph)
{
    QIcon icon;
    icon.addPixmap(Face(glyph, true), QIcon::Normal);
    // With a disabled face of its own, the icon does not fall back on the one Qt would derive from
    // the normal face.
    icon.addPixmap(Face(glyph, false), QIcon::Disabled);
    return icon;
}

} // namespace audio
