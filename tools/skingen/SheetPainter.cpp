/*
 * Turns one catalogue entry into an image. PaintBitmap settles the size, makes a canvas in the
 * panel colour and lets std::visit pick the DrawingPainter overload for the kind of drawing the
 * entry holds. That overload forwards to the painter function concerned, with the size or the name
 * where it needs them.
 */
#include "tools/skingen/SheetPainter.h"

#include "tools/skingen/KeyPainter.h"
#include "tools/skingen/KnobPainter.h"
#include "tools/skingen/LcdSpritePainter.h"
#include "tools/skingen/MenuPainter.h"
#include "tools/skingen/OpeningPainter.h"
#include "tools/skingen/PanelPainter.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/TitleBarPainter.h"

#include <QPainter>

namespace skingen {
namespace {

// Hands each kind of drawing to its painter.
struct DrawingPainter {
    // The painter is a reference and the name a view into the bitmap, so this object must not
    // outlive the visit it is made for.
    QPainter& painter;
    std::string_view name;
    QSize size;

    // std::visit needs a call for each alternative of Drawing, so a new kind does not compile
    // until it has an overload here.
    void operator()(const KeySheet& drawing) const { PaintKeySheet(painter, name, drawing); }
    void operator()(MenuIconSheet) const { PaintMenuIconSheet(painter); }
    void operator()(MenuBarSheet) const { PaintMenuBarSheet(painter); }
    void operator()(TitleBarSheet) const { PaintTitleBarSheet(painter); }
    void operator()(KnobMarkerFrames) const { PaintKnobMarkerFrames(painter, size); }
    void operator()(DialFrames) const { PaintDialFrames(painter, size); }
    void operator()(DialMarker) const { PaintDialMarker(painter, size); }
    void operator()(const LcdCaption& drawing) const { PaintLcdCaption(painter, size, drawing); }
    void operator()(const LcdDigit& drawing) const { PaintLcdDigit(painter, size, drawing); }
    void operator()(const LcdBar& drawing) const { PaintLcdBar(painter, size, drawing); }
    void operator()(const CentreMeterCell& drawing) const { PaintCentreMeterCell(painter, size, drawing); }
    void operator()(const PassbandFlank& drawing) const { PaintPassbandFlank(painter, size, drawing); }
    void operator()(const PassbandBase& drawing) const { PaintPassbandBase(painter, size, drawing); }
    void operator()(KnobFace) const { PaintKnobFace(painter, size); }
    void operator()(DialFace) const { PaintDialFace(painter, size); }
    void operator()(const PanelBase& drawing) const { PaintPanelBase(painter, size, drawing); }
    void operator()(const PanelLabel& drawing) const { PaintPanelLabel(painter, size, drawing); }
    void operator()(const OpeningPicture& drawing) const { PaintOpeningPicture(painter, size, drawing); }
};

} // namespace

QImage PaintBitmap(const SkinBitmap& bitmap)
{
    // An entry without a size throws here, before an image is made.
    const QSize size = BitmapSize(bitmap);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so whatever a painter leaves untouched shows the
    // panel colour.
    image.fill(palette::kPanel);
    QPainter painter(&image);
    std::visit(DrawingPainter{painter, bitmap.name, size}, bitmap.drawing);
    return image;
}

} // namespace skingen
