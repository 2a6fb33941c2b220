/*
 * Renders the key sprites from the table of faces. PaintKeySheet checks a sheet's faces against
 * its sprite numbers, then calls PaintKey for each look of each face. PaintKey draws in layers:
 * PaintKeyBody fills the cell and returns the rectangle left inside, the caption and glyph are
 * fitted into that rectangle, and the marks go on last. The returned rectangle carries the room
 * taken by the indicator and the shift of a pressed key, so the body has to be painted first.
 */
#include "tools/skingen/KeyPainter.h"

#include "app/skin/SkinSheets.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skingen {
namespace {

using namespace palette;

constexpr int kIndicatorHeight = 2;
constexpr int kCaptionGap = 2;
// Keys taller than this stack an arrow under the caption instead of beside it.
constexpr int kStackedContentHeight = 24;

// Half the cell height within 9 to 14: a key 18 high gets 9, one 21 high gets 10, and one 39 high
// is held at 14. It is taken from the cell, not the content, so an indicator strip does not shrink
// the text.
int CaptionPixelSize(const QRect& cell)
{
    return std::clamp(cell.height() / 2, 9, 14);
}

// The outline skips the four corner pixels, which rounds the key off.
void PaintOutline(QPainter& painter, const QRect& body)
{
    painter.setPen(kKeyOutline);
    painter.drawLine(body.left() + 1, body.top(), body.right() - 1, body.top());
    painter.drawLine(body.left() + 1, body.bottom(), body.right() - 1, body.bottom());
    painter.drawLine(body.left(), body.top() + 1, body.left(), body.bottom() - 1);
    painter.drawLine(body.right(), body.top() + 1, body.right(), body.bottom() - 1);
}

// Light falls from the top left: a raised key catches it on its top and left
// edges, a sunk one on its bottom and right.
void PaintBevel(QPainter& painter, const QRect& inner, bool pressed)
{
    painter.setPen(pressed ? kBevelShadow : kBevelLight);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(pressed ? kBevelSoft : kBevelShadow);
    // These two lines start one pixel in, so the bottom-left and top-right corner pixels keep the
    // colour of the first pair.
    painter.drawLine(inner.bottomLeft() + QPoint(1, 0), inner.bottomRight());
    painter.drawLine(inner.topRight() + QPoint(0, 1), inner.bottomRight());
}

void PaintIndicator(QPainter& painter, const QRect& strip, bool lit)
{
    painter.fillRect(strip, lit ? kLedOn : kLedOff);
}

// Each triangle has its base on one side of the box and its tip at the middle of the opposite
// side. Glyphs without a case give an empty polygon.
QPolygonF ArrowPolygon(const QRectF& box, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Up:
        return QPolygonF({box.bottomLeft(), box.bottomRight(), {box.center().x(), box.top()}});
    case Glyph::Down:
        return QPolygonF({box.topLeft(), box.topRight(), {box.center().x(), box.bottom()}});
    case Glyph::Left:
        return QPolygonF({box.topRight(), box.bottomRight(), {box.left(), box.center().y()}});
    case Glyph::Right:
    case Glyph::Start:
        return QPolygonF({box.topLeft(), box.bottomLeft(), {box.right(), box.center().y()}});
    default:
        return {};
    }
}

// Start is left out although it is drawn as a triangle, so ArrowSize gives it the square box of
// the transport symbols.
bool IsArrow(Glyph glyph)
{
    return glyph == Glyph::Up || glyph == Glyph::Down || glyph == Glyph::Left || glyph == Glyph::Right;
}

// The box of a glyph of the given length: an arrow points along its long
// side, the transport symbols are nearly square.
QSizeF ArrowSize(Glyph glyph, qreal length)
{
    // At length 10 a stop symbol is 7.5 each way, an up arrow 10 wide and 6 high, and a left arrow
    // 6 wide and 10 high.
    if (!IsArrow(glyph))
        return {length * 0.75, length * 0.75};
    const bool vertical = glyph == Glyph::Up || glyph == Glyph::Down;
    return vertical ? QSizeF(length, length * 0.6) : QSizeF(length * 0.6, length);
}

void PaintArrow(QPainter& painter, QPointF centre, Glyph glyph, qreal length, const QColor& ink)
{
    const QSizeF size = ArrowSize(glyph, length);
    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    switch (glyph) {
    case Glyph::Stop:
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Glyph::Pause:
        // Two bars of 35% each leave a gap of 30% between them.
        painter.drawRect(QRectF(box.left(), box.top(), box.width() * 0.35, box.height()));
        painter.drawRect(QRectF(box.right() - box.width() * 0.35, box.top(), box.width() * 0.35, box.height()));
        break;
    case Glyph::Record:
        // The record dot replaces the ink with its own colour, so it looks the same lit and unlit.
        painter.setBrush(palette::kRecordDot);
        painter.drawEllipse(box);
        break;
    default:
        painter.drawPolygon(ArrowPolygon(box, glyph));
    }
    painter.restore();
}

// Chooses one of four layouts: caption alone, glyph alone, glyph under the caption, or glyph to
// the right of it. The cell sets the text size, the content rectangle sets position and available
// width.
void PaintCaptionAndArrow(QPainter& painter, const QRect& cell, const QRect& content, const KeyFace& face,
                          const QColor& ink)
{
    const QRectF area(content);
    const QString caption = QString::fromUtf8(face.caption.data(), qsizetype(face.caption.size()));
    if (face.glyph == Glyph::None) {
        DrawFittedText(painter, FitText(caption, Typeface::Sans, area.width(), CaptionPixelSize(cell)), area.center(),
                       ink);
        return;
    }
    if (caption.isEmpty()) {
        PaintArrow(painter, area.center(), face.glyph, std::min(area.width(), area.height()) * 0.7, ink);
        return;
    }
    // A 42 x 39 key without indicator has content 33 high and stacks; a 25 x 18 key has 12 and
    // goes side by side.
    if (content.height() >= kStackedContentHeight) {
        const qreal length = std::min(area.height() * 0.35, area.width() * 0.5);
        DrawFittedText(painter, FitText(caption, Typeface::Sans, area.width(), CaptionPixelSize(cell)),
                       {area.center().x(), area.top() + area.height() * 0.32}, ink);
        PaintArrow(painter, {area.center().x(), area.top() + area.height() * 0.72}, face.glyph, length, ink);
        return;
    }
    // On a 25 x 18 key the content is 19 x 12, so the length is 9 cut to 8; an up arrow is then 8
    // wide and leaves 19 - 8 - 2 = 9 pixels for the caption.
    const qreal length = std::min(area.height() * 0.75, 8.0);
    const qreal arrowWidth = ArrowSize(face.glyph, length).width();
    const FittedText text =
        FitText(caption, Typeface::Sans, area.width() - arrowWidth - kCaptionGap, CaptionPixelSize(cell));
    // Caption, gap and arrow are centred as one group, using the width of the fitted text rather
    // than the room it was offered.
    const qreal left = area.center().x() - (text.width + kCaptionGap + arrowWidth) / 2;
    DrawFittedText(painter, text, {left + text.width / 2, area.center().y()}, ink);
    PaintArrow(painter, {left + text.width + kCaptionGap + arrowWidth / 2, area.center().y()}, face.glyph, length, ink);
}

QColor ReceiverColour(Receiver receiver)
{
    return receiver == Receiver::Main ? kMainMark : kSubMark;
}

QColor VariantColour(Variant variant)
{
    return variant == Variant::DStar ? kDStarMark : kRegionMark;
}

// A receiver's key has a coloured bottom-left corner; a variant picture a
// coloured square in its top-right corner.
void PaintMarks(QPainter& painter, const QRect& cell, const KeyFace& face)
{
    // Marks are placed from the cell, so they stay put when a pressed key's content shifts.
    const QRect inner = cell.adjusted(2, 2, -2, -2);
    const int size = std::clamp(cell.height() / 4, 3, 6);
    painter.save();
    painter.setPen(Qt::NoPen);
    if (face.receiver != Receiver::Either) {
        painter.setBrush(ReceiverColour(face.receiver));
        // QRect's bottom is the last row inside, so the triangle's base lies one lower to cover
        // that row too.
        const QPoint corner = inner.bottomLeft() + QPoint(0, 1);
        painter.drawPolygon(QPolygon({corner, corner - QPoint(0, size), corner + QPoint(size, 0)}));
    }
    if (face.variant != Variant::Plain)
        painter.fillRect(QRect(inner.right() - size + 2, inner.top() + 1, size - 1, size - 1), VariantColour(face.variant));
    painter.restore();
}

} // namespace

// Gives the order pressed, at rest, pressed and lit, at rest and lit. Two-look sheets use 0 and 1
// and so are never lit. The menu sheets have a different order, see MenuLook.
KeyLook KeySheetLook(int index)
{
    return {.pressed = (index & 1) == 0, .lit = (index & 2) != 0};
}

QColor InkColour(KeyLook look)
{
    return look.lit ? kCaptionLit : kCaption;
}

// Works inwards one pixel at a time: panel margin, outline, bevel, then content. A 33 x 18 cell
// leaves 27 x 12, or 27 x 9 with the indicator.
QRect PaintKeyBody(QPainter& painter, const QRect& cell, KeyLook look, bool indicator)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The panel colour stays visible in the margin and in the corner pixels the outline skips.
    painter.fillRect(cell, kPanel);
    const QRect body = cell.adjusted(1, 1, -1, -1);
    const QRect inner = body.adjusted(1, 1, -1, -1);
    QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
    fill.setColorAt(0, look.pressed ? kKeyPressedTop : kKeyTop);
    fill.setColorAt(1, look.pressed ? kKeyPressedBottom : kKeyBottom);
    // The bevel lies on the border pixels of this same rectangle, so the fill has to come before
    // it.
    painter.fillRect(inner, fill);
    PaintOutline(painter, body);
    PaintBevel(painter, inner, look.pressed);
    QRect content = inner.adjusted(1, 1, -1, -1);
    if (indicator) {
        PaintIndicator(painter, QRect(content.left() + 2, content.top(), content.width() - 4, kIndicatorHeight), look.lit);
        // Moves the top edge alone: the content loses three rows, two for the strip and one as a
        // gap.
        content.setTop(content.top() + kIndicatorHeight + 1);
    }
    painter.restore();
    // The shift comes after the strip is painted, so the indicator stays still while the content
    // moves. The size is unchanged, so text is fitted alike in both positions.
    return look.pressed ? content.translated(1, 1) : content;
}

void PaintKey(QPainter& painter, const QRect& cell, const KeyFace& face, KeyLook look, bool indicator)
{
    const QRect content = PaintKeyBody(painter, cell, look, indicator);
    PaintCaptionAndArrow(painter, cell, content, face, InkColour(look));
    PaintMarks(painter, cell, face);
}

void PaintKeySheet(QPainter& painter, std::string_view name, const KeySheet& drawing)
{
    const auto numbers = skin::SkinSheets::SpritesOn(name);
    // The last number is inclusive: sprites 0 to 131 make 132, which 33 faces of four looks fill.
    const int count = numbers ? numbers->last - numbers->first + 1 : 0;
    // The test for zero also catches a name without sprites, even when the face list is empty too,
    // before the range is read below.
    if (count == 0 || count != int(drawing.faces.size()) * drawing.looksPerFace)
        throw std::runtime_error(std::string(name) + ": the faces do not fill the sheet's sprites");
    // Keys that have lit looks carry the indicator that shows it.
    const bool indicator = drawing.looksPerFace == 4;
    // Numbers run on through the looks of a face and then to the next face, so the nesting of the
    // loops fixes the sprite order. On a four-look sheet starting at 132, look 1 of face 2 is
    // sprite 141.
    int number = numbers->first;
    for (const KeyFace& face : drawing.faces) {
        for (int look = 0; look < drawing.looksPerFace; ++look)
            PaintKey(painter, skin::SkinSheets::Sprite(number++)->rect, face, KeySheetLook(look), indicator);
    }
}

} // namespace skingen
