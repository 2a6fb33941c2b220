/*
 * Paints single LCD sprites, each into an image of the given size with its origin at the top left.
 * The public painters first cover the whole image with a background, then draw their shape in the
 * colour LcdInk gives for the look. They share no state and can be called in any order. Digits are
 * built from seven polygons, whose positions and thickness are derived from the image size.
 */
#include "tools/skingen/LcdSpritePainter.h"

#include "tools/skingen/Palette.h"
#include "tools/skingen/TextFit.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace skingen {
namespace {

using namespace palette;

// The seven segments: a top, b upper right, c lower right, d bottom, e lower
// left, f upper left, g middle; the segments lit for each digit.
enum Segment { A, B, C, D, E, F, G };
// Indexed by digit, then by Segment, so the columns must keep the order of that enum. The 6 has
// its top bar and the 9 its bottom bar, while the 7 lights just A, B and C.
constexpr std::array<std::array<bool, 7>, 10> kDigitSegments = {{
    {1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1, 1},
}};

void FillGlass(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), kLcdGlass);
}

// A segment between two points, with pointed ends, `thickness` wide.
QPolygonF SegmentPolygon(QPointF from, QPointF to, qreal thickness)
{
    // The tips lie on the two end points, and full thickness is reached half a thickness further
    // in. From (2, 5) to (10, 5) at thickness 2, the shoulders are at x 3 and 9, with y from 4 to
    // 6.
    const qreal h = thickness / 2;
    // Equal heights mean a horizontal segment; anything else is taken as vertical. The first point
    // must be the left or the upper one, or the shoulders fall outside the tips.
    if (from.y() == to.y()) {
        return QPolygonF({{from.x(), from.y()}, {from.x() + h, from.y() - h}, {to.x() - h, to.y() - h},
                          {to.x(), to.y()}, {to.x() - h, to.y() + h}, {from.x() + h, from.y() + h}});
    }
    return QPolygonF({{from.x(), from.y()}, {from.x() + h, from.y() + h}, {to.x() + h, to.y() - h},
                      {to.x(), to.y()}, {to.x() - h, to.y() - h}, {from.x() - h, from.y() + h}});
}

// The digit must be 0 to 9, since it indexes the table directly.
void PaintSevenSegments(QPainter& painter, QSize size, int digit, const QColor& ink)
{
    // An image 26 wide gives segments 4 thick; at 13 or less the minimum of 2 holds.
    const qreal thickness = std::max(2.0, size.width() / 6.5);
    const qreal margin = thickness / 2 + std::max(1.0, size.width() / 12.0);
    const qreal left = margin;
    const qreal right = size.width() - margin - 0.5;
    // Half the thickness is added because coordinates follow the segment's middle line: the outer
    // edge ends up one pixel below the top.
    const qreal top = thickness / 2 + 1;
    const qreal bottom = size.height() - thickness / 2 - 1.5;
    const qreal middle = (top + bottom) / 2;
    // Holds the tips back from the corners, so that neighbouring segments do not touch.
    const qreal gap = 0.6;
    // The pairs follow the order of Segment and run left to right or top to bottom, as
    // SegmentPolygon needs.
    const std::array<std::pair<QPointF, QPointF>, 7> ends = {{
        {{left + gap, top}, {right - gap, top}},
        {{right, top + gap}, {right, middle - gap}},
        {{right, middle + gap}, {right, bottom - gap}},
        {{left + gap, bottom}, {right - gap, bottom}},
        {{left, middle + gap}, {left, bottom - gap}},
        {{left, top + gap}, {left, middle - gap}},
        {{left + gap, middle}, {right - gap, middle}},
    }};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int segment = A; segment <= G; ++segment) {
        // Segments that are off are drawn too, in the unlit colour, so the full figure shows
        // faintly behind each digit.
        painter.setBrush(kDigitSegments[size_t(digit)][size_t(segment)] ? ink : kLcdUnlit);
        painter.drawPolygon(SegmentPolygon(ends[size_t(segment)].first, ends[size_t(segment)].second, thickness));
    }
    painter.restore();
}

// The square ends 1.5 pixels above the image's bottom, level with the lower edge of a digit of the
// same height. An image 10 wide gets a square of 4 starting at x 3.
void PaintPoint(QPainter& painter, QSize size, const QColor& ink)
{
    const qreal side = std::max(2.0, size.width() / 2.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRect(QRectF((size.width() - side) / 2, size.height() - side - 1.5, side, side));
    painter.restore();
}

} // namespace

// Unlit leaves the switch and shares the final return with any value not listed. Without a default
// case, compilers that check switches can report a look added to the enum but not here.
QColor LcdInk(LcdLook look)
{
    switch (look) {
    case LcdLook::Operated:
        return kLcdOperated;
    case LcdLook::Other:
        return kLcdOther;
    case LcdLook::Grey:
        return kLcdGrey;
    case LcdLook::AlertOperated:
        return kLcdAlertOperated;
    case LcdLook::AlertOther:
        return kLcdAlertOther;
    case LcdLook::Unlit:
        break;
    }
    return kLcdUnlit;
}

void PaintLcdCaption(QPainter& painter, QSize size, const LcdCaption& caption)
{
    FillGlass(painter, size);
    const QColor ink = LcdInk(caption.look);
    if (caption.text.empty()) {
        // A frame that brackets what the panel writes into it.
        painter.setPen(ink);
        // A one-pixel outline covers one pixel more than the rectangle's width and height, hence
        // the minus one to keep it inside the image.
        painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
        return;
    }
    const QString text = QString::fromStdString(caption.text);
    // Two pixels less than the height, but at least 7: a sprite 12 high asks for 10.
    const int pixels = std::max(7, size.height() - 2);
    DrawFittedText(painter, FitText(text, Typeface::Sans, size.width() - 2, pixels),
                   QPointF(size.width() / 2.0, size.height() / 2.0), ink);
}

void PaintLcdDigit(QPainter& painter, QSize size, const LcdDigit& digit)
{
    FillGlass(painter, size);
    if (digit.glyph == '.')
        PaintPoint(painter, size, LcdInk(digit.look));
    else
        PaintSevenSegments(painter, size, digit.glyph - '0', LcdInk(digit.look));
}

void PaintLcdBar(QPainter& painter, QSize size, const LcdBar& bar)
{
    // Marks wider than a segment keep a pixel of glass at each end, so that
    // they read as a bar under their digit; every bar leaves its top row.
    constexpr int kMarkWidth = 12;
    // A bar 12 wide is filled 10 wide, one 11 wide over its full width.
    const int inset = size.width() >= kMarkWidth ? 1 : 0;
    FillGlass(painter, size);
    painter.fillRect(QRect(QPoint(0, 0), size).adjusted(inset, 1, -inset, 0), LcdInk(bar.look));
}

void PaintCentreMeterCell(QPainter& painter, QSize size, const CentreMeterCell& cell)
{
    FillGlass(painter, size);
    const QRectF box(0.5, 2.5, size.width() - 1.0, size.height() - 5.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LcdInk(cell.look));
    const qreal mid = box.center().y();
    // Cell 1 is a triangle pointing left, cell 3 one pointing right, and other numbers give a
    // block.
    if (cell.cell == 1)
        painter.drawPolygon(QPolygonF({box.topRight(), box.bottomRight(), {box.left(), mid}}));
    else if (cell.cell == 3)
        painter.drawPolygon(QPolygonF({box.topLeft(), box.bottomLeft(), {box.right(), mid}}));
    else
        painter.drawRect(box.adjusted(1, 0, -1, 0));
    painter.restore();
}

void PaintPassbandFlank(QPainter& painter, QSize size, const PassbandFlank& flank)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LcdInk(flank.look), 1.5));
    const qreal bottom = size.height() - 1.5;
    // The two flanks mirror each other and spread downwards: at width 10 the right one runs from x
    // 0.5 to 9, the left one from 9.5 to 1.
    const qreal edge = flank.right ? 0.5 : size.width() - 0.5;
    const qreal foot = flank.right ? size.width() - 1.0 : 1.0;
    painter.drawLine(QPointF(edge, 1.5), QPointF(foot, bottom));
    painter.restore();
}

void PaintPassbandBase(QPainter& painter, QSize size, const PassbandBase& base)
{
    FillGlass(painter, size);
    const QColor ink = LcdInk(base.look);
    painter.setPen(ink);
    const int baseline = size.height() - 2;
    painter.drawLine(1, baseline, size.width() - 2, baseline);
    for (int tick = 0; tick <= 4; ++tick) {
        // Multiplying before dividing puts the last tick exactly on the end of the baseline. At
        // width 43 the ticks stand at 1, 11, 21, 31 and 41, the middle one a pixel taller.
        const int x = 1 + tick * (size.width() - 3) / 4;
        painter.drawLine(x, baseline - (tick == 2 ? 3 : 2), x, baseline);
    }
}

} // namespace skingen
