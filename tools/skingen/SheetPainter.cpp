#include "tools/skingen/SheetPainter.h"

#include "tools/skingen/KeyPainter.h"
#include "tools/skingen/KnobPainter.h"
#include "tools/skingen/MenuPainter.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/TitleBarPainter.h"

#include <QPainter>

namespace skingen {
namespace {

// Hands each kind of drawing to its painter.
struct DrawingPainter {
    QPainter& painter;
    std::string_view name;
    QSize size;

    void operator()(const KeySheet& drawing) const { PaintKeySheet(painter, name, drawing); }
    void operator()(MenuIconSheet) const { PaintMenuIconSheet(painter); }
    void operator()(MenuBarSheet) const { PaintMenuBarSheet(painter); }
    void operator()(TitleBarSheet) const { PaintTitleBarSheet(painter); }
    void operator()(KnobMarkerFrames) const { PaintKnobMarkerFrames(painter, size); }
    void operator()(DialFrames) const { PaintDialFrames(painter, size); }
    void operator()(DialMarker) const { PaintDialMarker(painter, size); }
};

} // namespace

QImage PaintBitmap(const SkinBitmap& bitmap)
{
    const QSize size = BitmapSize(bitmap);
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kPanel);
    QPainter painter(&image);
    std::visit(DrawingPainter{painter, bitmap.name, size}, bitmap.drawing);
    return image;
}

} // namespace skingen
