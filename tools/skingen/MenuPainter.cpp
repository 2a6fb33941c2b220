/*
 * Draws the sheet of menu icons and the sheet of the control bar. For an icon, PaintKeyBody
 * supplies the key and the free rectangle, the painter is moved and scaled so that this space
 * becomes a 16 x 16 grid, and a function from a table draws the glyph in grid units. The control
 * bar gets a title strip and two captioned keys from PaintKey. Both sheets take their looks from
 * MenuLook, whose order is not that of the key sheets.
 */
#include "tools/skingen/MenuPainter.h"

#include "app/skin/SkinSheets.h"
#include "tools/skingen/KeyPainter.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/TextFit.h"
#include "tools/skingen/TitleBarPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace skingen {
namespace {

constexpr int kLooksPerKey = 4;
// Title strips from this index on are the control bar's own.
constexpr int kControlBarStrip = 20;
// The control bar's about image covers nearly all of its title strip.
constexpr int kControlBarBadgeWidth = 71;
// Glyphs are drawn on a 16 x 16 grid scaled to the key.
constexpr qreal kGlyphGrid = 16.0;
// In grid units, so the line scales with the icon: on a glyph 8 pixels wide it is 0.7 pixels
// thick.
constexpr qreal kGlyphPen = 1.4;

// The order is at rest, pressed, pressed and lit, at rest and lit. KeySheetLook starts with
// pressed instead, so using it here would show keys sunk where they should be raised.
KeyLook MenuLook(int look)
{
    return {.pressed = look == 1 || look == 2, .lit = look >= 2};
}

// Like the other glyph functions, this expects the pen, empty brush and scaled grid set by
// PaintMenuIcon. The ink is passed as well for shapes that are filled.
void PaintPower(QPainter& p, const QColor&)
{
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right. Starting at 120 and
    // turning 300 ends at 60, which leaves a gap round the top for the stroke.
    p.drawArc(QRectF(2.5, 3, 11, 11), 120 * 16, 300 * 16);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
}

void PaintComponents(QPainter& p, const QColor&)
{
    for (const QPointF corner : {QPointF(1.5, 1.5), QPointF(9, 1.5), QPointF(1.5, 9), QPointF(9, 9)})
        p.drawRect(QRectF(corner, QSizeF(5.5, 5.5)));
}

void PaintReceiver(QPainter& p, const QColor& ink)
{
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    // fillRect uses neither pen nor brush, so the ink has to be given here.
    p.fillRect(QRectF(2.5, 5.5, 6, 2.5), ink);
    p.drawEllipse(QPointF(12, 8.5), 2, 2);
}

void PaintCompact(QPainter& p, const QColor& ink)
{
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.fillRect(QRectF(5, 3.5, 6, 2.5), ink);
    p.drawEllipse(QPointF(8, 10.5), 2, 2);
}

void PaintMemory(QPainter& p, const QColor&)
{
    p.drawRect(QRectF(1.5, 2, 13, 12));
    p.drawLine(QPointF(1.5, 6), QPointF(14.5, 6));
    p.drawLine(QPointF(1.5, 10), QPointF(14.5, 10));
    p.drawLine(QPointF(5.5, 2), QPointF(5.5, 14));
}

void PaintKeypad(QPainter& p, const QColor& ink)
{
    // Brush and pen are left changed; the restore in PaintMenuIcon undoes this after the glyph.
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            p.drawEllipse(QPointF(3.5 + 4.5 * column, 2 + 4 * row), 1.3, 1.3);
    }
}

// One full sine period from x 1 to 15 in 28 half steps. The sine is subtracted because y grows
// downwards, so the crest comes first, at x 4.5 and y 3.
void PaintWave(QPainter& p, const QColor&)
{
    QPainterPath wave;
    for (int step = 0; step <= 28; ++step) {
        const qreal x = 1 + step * 0.5;
        const QPointF point(x, 8 - 5 * std::sin((x - 1) / 14 * 2 * std::numbers::pi));
        // The first point has to be a move, or the path would begin with a line from the origin.
        step == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    p.drawPath(wave);
    p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
}

void PaintDiversity(QPainter& p, const QColor&)
{
    for (const qreal x : {4.5, 11.5}) {
        p.drawLine(QPointF(x, 14), QPointF(x, 5));
        p.drawPolyline(QPolygonF({QPointF(x - 3, 1.5), QPointF(x, 5), QPointF(x + 3, 1.5)}));
    }
    p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
}

void PaintChannelBars(QPainter& p, const QColor& ink)
{
    constexpr qreal kHeights[] = {6, 11, 4, 13, 8};
    // Bars are 2 wide at a pitch of 3, so five of them fill x 1 to 15. They grow upwards from y
    // 15, which is why the height is subtracted.
    for (int bar = 0; bar < int(std::size(kHeights)); ++bar)
        p.fillRect(QRectF(1 + bar * 3, 15 - kHeights[bar], 2, kHeights[bar]), ink);
}

void PaintSliders(QPainter& p, const QColor& ink)
{
    constexpr qreal kKnobs[] = {5, 11, 7.5};
    for (int row = 0; row < int(std::size(kKnobs)); ++row) {
        const qreal y = 3 + row * 5;
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.fillRect(QRectF(kKnobs[row] - 1.5, y - 2, 3, 4), ink);
    }
}

void PaintPlug(QPainter& p, const QColor& ink)
{
    p.fillRect(QRectF(4, 5, 8, 6), ink);
    p.drawLine(QPointF(6, 1.5), QPointF(6, 5));
    p.drawLine(QPointF(10, 1.5), QPointF(10, 5));
    p.drawLine(QPointF(8, 11), QPointF(8, 15));
}

// The fill has its own colour, but the pen still outlines the dot in the ink of the look.
void PaintRecord(QPainter& p, const QColor&)
{
    p.setBrush(palette::kRecordDot);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
}

void PaintSpeaker(QPainter& p, const QColor& ink)
{
    // The cone is filled without a pen. The pen must be back before the arcs, which would
    // otherwise not show.
    p.save();
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(1, 5.5), QPointF(4, 5.5), QPointF(8, 2), QPointF(8, 14), QPointF(4, 10.5),
                             QPointF(1, 10.5)}));
    p.restore();
    // Starting at -50 and turning 100 centres the arc on the right-hand side, so the sound waves
    // open away from the cone.
    p.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5, 2, 9.5, 12), -55 * 16, 110 * 16);
}

void PaintClone(QPainter& p, const QColor&)
{
    // The rear sheet is an open line that stops at the front one. The brush is empty, so the front
    // rectangle could not hide lines running behind it.
    p.drawPolyline(QPolygonF({QPointF(5, 11.5), QPointF(1.5, 11.5), QPointF(1.5, 1.5), QPointF(9.5, 1.5),
                              QPointF(9.5, 4.5)}));
    p.drawRect(QRectF(5.5, 4.5, 9, 10));
}

void PaintExit(QPainter& p, const QColor&)
{
    // The frame is open on the right between y 5 and 11, where the arrow passes through at y 8.
    p.drawPolyline(QPolygonF({QPointF(9.5, 5), QPointF(9.5, 1.5), QPointF(1.5, 1.5), QPointF(1.5, 14.5),
                              QPointF(9.5, 14.5), QPointF(9.5, 11)}));
    p.drawLine(QPointF(5.5, 8), QPointF(15, 8));
    p.drawPolyline(QPolygonF({QPointF(12, 5), QPointF(15, 8), QPointF(12, 11)}));
}

void PaintEye(QPainter& p, const QColor& ink)
{
    QPainterPath eye(QPointF(0.5, 8));
    // A quadratic curve reaches halfway to its control point: with controls at y 0 and 16 the lids
    // peak at 4 and 12.
    eye.quadTo(QPointF(8, 0), QPointF(15.5, 8));
    eye.quadTo(QPointF(8, 16), QPointF(0.5, 8));
    p.drawPath(eye);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 8), 2.3, 2.3);
}

void PaintDigital(QPainter& p, const QColor& ink)
{
    // The width 14 and size 9 are grid units as well, since the text is drawn through the scaled
    // painter.
    DrawFittedText(p, FitText(QStringLiteral("01"), Typeface::Mono, 14, 9), {8, 4.5}, ink);
    DrawFittedText(p, FitText(QStringLiteral("10"), Typeface::Mono, 14, 9), {8, 12}, ink);
}

using GlyphPainter = void (*)(QPainter&, const QColor&);

// The icon of each row of the sheet; the row without a painter is spare.
constexpr GlyphPainter kMenuGlyphs[] = {
    PaintPower,       // power
    PaintComponents,  // component panels
    PaintReceiver,    // receiver panel
    PaintCompact,     // compact panel
    PaintMemory,      // memory channel editor
    PaintKeypad,      // DTMF decoders
    PaintWave,        // DSP unit
    PaintDiversity,   // diversity
    PaintChannelBars, // multi-channel monitor
    PaintSliders,     // settings
    PaintPlug,        // port setting
    PaintRecord,      // recording
    PaintSpeaker,     // audio setting
    nullptr,
    PaintClone,       // clone
    PaintExit,        // exit
    PaintEye,         // single watch
    PaintDigital,     // digital receptions
};

// A null glyph gives a blank key, which keeps the spare row's place on the sheet.
void PaintMenuIcon(QPainter& painter, const QRect& cell, GlyphPainter glyph, KeyLook look)
{
    // Kept in floating point so that the centre below can fall on half a pixel. The rectangle
    // already holds the shift of a pressed key, so the glyph moves with it.
    const QRectF content = PaintKeyBody(painter, cell, look, true);
    if (!glyph)
        return;
    const qreal side = std::min(content.width(), content.height()) - 2;
    const QColor ink = InkColour(look);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The translation comes before the scaling so that its offset counts in pixels, not grid
    // units.
    painter.translate(content.center() - QPointF(side / 2, side / 2));
    painter.scale(side / kGlyphGrid, side / kGlyphGrid);
    painter.setPen(QPen(ink, kGlyphPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    glyph(painter, ink);
    painter.restore();
}

} // namespace

// A glyph's place in the table sets its sprites: row 4, look 1 is index 17. Removing the empty row
// would move the icons after it by four sprites. The sheet must have a sprite for each row and
// look, as the lookup result is used unchecked.
void PaintMenuIconSheet(QPainter& painter)
{
    for (int row = 0; row < int(std::size(kMenuGlyphs)); ++row) {
        for (int look = 0; look < kLooksPerKey; ++look) {
            const int index = row * kLooksPerKey + look;
            PaintMenuIcon(painter, skin::SkinSheets::MenuIcon(index)->rect, kMenuGlyphs[row], MenuLook(look));
        }
    }
}

void PaintMenuBarSheet(QPainter& painter)
{
    // Without a receiver or variant these faces get no corner marks; the caption tells the keys
    // apart.
    constexpr KeyFace kReceiverKeys[] = {{"MAIN"}, {"SUB"}};
    PaintTitleStrip(painter, skin::SkinSheets::TitleBar(kControlBarStrip)->rect, true, kControlBarBadgeWidth);
    for (int key = 0; key < int(std::size(kReceiverKeys)); ++key) {
        for (int look = 0; look < kLooksPerKey; ++look) {
            // Cells 0 to 3 are the looks of MAIN, 4 to 7 those of SUB.
            const QRect cell = skin::SkinSheets::MenuBarCell(key * kLooksPerKey + look)->rect;
            PaintKey(painter, cell, kReceiverKeys[key], MenuLook(look), true);
        }
    }
}

} // namespace skingen
