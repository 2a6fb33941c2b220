/*
 * Paints a passband graph into a new image: a black ground, then the two flank sprites, then the
 * top line in the look's colour.
 */
#include "app/mode/gui/PassbandGraph.h"

#include "app/skin/SkinResources.h"

#include <QPainter>

namespace mode {

QImage PassbandGraph(QSize size, const std::optional<Passband>& band, GraphLook look)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Without a band nothing is loaded or painted over the black.
    if (!band)
        return image;
    const GraphSprites sprites = GraphSpritesOf(look);
    QPainter painter(&image);
    painter.drawImage(band->leftX, 0, skin::SkinResources::Load(sprites.leftFlank));
    painter.drawImage(band->rightX, 0, skin::SkinResources::Load(sprites.rightFlank));
    // The colour holds red in its lowest byte, while QColor takes red first.
    const uint32_t bgr = sprites.lineColour;
    painter.setPen(QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                          static_cast<int>((bgr >> 16) & 0xFF)));
    painter.drawLine(band->lineFrom, 1, band->lineTo, 1);
    return image;
}

} // namespace mode
