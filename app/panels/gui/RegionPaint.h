#pragma once

class QImage;
class QPainter;
class QRegion;

namespace panels {

// Draws the parts of the picture, placed at the painter's origin, that lie in
// the region, rectangle by rectangle: plain copies, where the whole picture
// drawn under a clip of several rectangles takes the painter's slow path,
// which spreads a large picture over worker threads.
void DrawImageInRegion(QPainter& painter, const QImage& image, const QRegion& region);

} // namespace panels
