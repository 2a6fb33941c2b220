#include "tools/skingen/TitleBarPainter.h"

#include "app/skin/SkinSheets.h"
#include "tools/skingen/Palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <iterator>

namespace skingen {
namespace {

using namespace palette;

// The panels' strips, by index: whether they show their window with the
// focus.
constexpr bool kStripFocused[] = {
    true, true,  true, true,        // 0-3: tuner, meter and scan, mode, band scope
    true, true,  true, true,        // 4-7: the same, single-receiver model
    true, true,  false, true, false, // 8-12: receiver panels
    true, true,                     // 13-14: DTMF, DSP
    true, false, true, false, true, // 15-19: simple panels
};

// The panels' about image sits at (4, 2), 41 x 17.
constexpr int kPanelBadgeWidth = 41;
constexpr QPoint kBadgeOffset{4, 2};
constexpr int kBadgeHeight = 17;

constexpr int kTitleButtonCount = 12;
constexpr int kButtonsPerKind = 6; // minimise, then close
constexpr int kLooksPerButton = 3; // normal, hovered, pressed; then unfocused

QColor Ink(bool focused)
{
    return focused ? kLcdInk : kLcdDimInk;
}

void FillBacklight(QPainter& painter, const QRect& rect, bool focused)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, focused ? kLcdTop : kLcdDimTop);
    fill.setColorAt(1, focused ? kLcdBottom : kLcdDimBottom);
    painter.fillRect(rect, fill);
}

// The plate of the about image, on which the window writes its title.
void PaintBadge(QPainter& painter, const QRect& badge, bool focused)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink(focused));
    painter.drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

enum class ButtonKind { Minimise, Close };
enum class ButtonLook { Normal, Hovered, Pressed };

void PaintButtonGlyph(QPainter& painter, ButtonKind kind, const QColor& ink)
{
    painter.setPen(QPen(ink, kind == ButtonKind::Minimise ? 2.0 : 1.7, Qt::SolidLine, Qt::FlatCap));
    if (kind == ButtonKind::Minimise) {
        painter.drawLine(QPointF(4, 10.5), QPointF(11, 10.5));
        return;
    }
    painter.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
}

// A title button on the strip's backlight: a thin frame, filled darker when
// hovered and darker still, with its glyph moved in, when pressed.
void PaintTitleButton(QPainter& painter, const QRect& cell, ButtonKind kind, ButtonLook look, bool focused)
{
    FillBacklight(painter, cell, focused);
    QColor ink = Ink(focused);
    QColor fill = ink;
    fill.setAlpha(look == ButtonLook::Pressed ? 110 : look == ButtonLook::Hovered ? 50 : 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(cell.topLeft());
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2, 2);
    if (look == ButtonLook::Pressed)
        painter.translate(1, 1);
    PaintButtonGlyph(painter, kind, ink);
    painter.restore();
}

} // namespace

void PaintTitleStrip(QPainter& painter, const QRect& strip, bool focused, int badgeWidth)
{
    painter.save();
    FillBacklight(painter, strip, focused);
    painter.setPen(focused ? kLcdEdgeLight : kLcdDimTop.lighter(115));
    painter.drawLine(strip.topLeft(), strip.topRight());
    painter.setPen(kLcdEdgeDark);
    painter.drawLine(strip.bottomLeft(), strip.bottomRight());
    const QRect badge(strip.topLeft() + kBadgeOffset, QSize(badgeWidth, kBadgeHeight));
    PaintBadge(painter, badge, focused);
    painter.restore();
}

void PaintTitleBarSheet(QPainter& painter)
{
    for (int index = 0; index < int(std::size(kStripFocused)); ++index)
        PaintTitleStrip(painter, skin::SkinSheets::TitleBar(index)->rect, kStripFocused[index], kPanelBadgeWidth);
    for (int index = 0; index < kTitleButtonCount; ++index) {
        const int withinKind = index % kButtonsPerKind;
        PaintTitleButton(painter, skin::SkinSheets::TitleButton(index)->rect,
                         index < kButtonsPerKind ? ButtonKind::Minimise : ButtonKind::Close,
                         ButtonLook(withinKind % kLooksPerButton), withinKind < kLooksPerButton);
    }
}

} // namespace skingen
