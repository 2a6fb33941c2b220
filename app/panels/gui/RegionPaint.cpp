/*
 * Copies an image through a region, each rectangle giving both source and target, so nothing
 * shifts.
 */
#include "app/panels/gui/RegionPaint.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace panels {

void DrawImageInRegion(QPainter& painter, const QImage& image, const QRegion& region)
{
    for (const QRect& rect : region)
        painter.drawImage(rect.topLeft(), image, rect);
}

} // namespace panels
