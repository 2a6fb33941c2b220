/*
 * Draws panel backgrounds and small labels on the same brushed face. PaintPanelBase works from
 * back to front: face, outline, title strip, LCD windows, then the optional caption, so a later
 * layer covers an earlier one where they meet. The windows come from the PanelBase as rectangles
 * in panel pixels, and each gets a bezel reaching 2 px beyond it.
 */
#include "tools/skingen/PanelPainter.h"

#include "tools/skingen/Palette.h"
#include "tools/skingen/TextFit.h"
#include "tools/skingen/TitleBarPainter.h"

#include <QLinearGradient>
#include <QPainter>

namespace skingen {
namespace {

using namespace palette;

constexpr int kTitleHeight = 21;
constexpr int kCaptionPixels = 10;

void PaintFace(QPainter& painter, const QRect& face)
{
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, kFaceTop);
    fill.setColorAt(1, kFaceBottom);
    painter.fillRect(face, fill);
    // Fine horizontal brushing.
    for (int y = face.top(); y <= face.bottom(); y += 3)
        painter.fillRect(QRect(face.left(), y, face.width(), 1), QColor(255, 255, 255, 6));
}

// An LCD window sunk into the face: a dark bezel lit from the top left.
void PaintLcdWindow(QPainter& painter, const QRect& window)
{
    painter.fillRect(window.adjusted(-2, -2, 2, 2), kBevelShadow);
    painter.setPen(kBevelLight.darker(150));
    // QRect's bottom and right are its last pixels inside, so an offset of 2 lands on the bezel's
    // outermost row and column.
    painter.drawLine(window.bottomLeft() + QPoint(-2, 2), window.bottomRight() + QPoint(2, 2));
    painter.drawLine(window.topRight() + QPoint(2, -2), window.bottomRight() + QPoint(2, 2));
    painter.fillRect(window, kLcdGlass);
    painter.setPen(kLcdGlassEdge);
    // drawRect with a 1-px pen covers one pixel more than the rectangle's width and height, hence
    // the shrink.
    painter.drawRect(window.adjusted(0, 0, -1, -1));
}

} // namespace

void PaintPanelBase(QPainter& painter, QSize size, const PanelBase& base)
{
    const QRect whole(QPoint(0, 0), size);
    PaintFace(painter, whole);
    painter.setPen(kBevelSoft);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    PaintTitleStrip(painter, QRect(0, 0, size.width(), kTitleHeight), false, base.titlePlateWidth);
    for (const QRect& window : base.lcdWindows)
        PaintLcdWindow(painter, window);
    if (!base.caption.empty()) {
        // A long name is held to a third of the panel, 215 px on a 645-px one, and starts 8 px
        // from the left.
        const FittedText text =
            FitText(QString::fromStdString(base.caption), Typeface::Sans, size.width() / 3.0, kCaptionPixels);
        DrawFittedText(painter, text, QPointF(8 + text.width / 2, size.height() - 9), kEngraving);
    }
}

void PaintPanelLabel(QPainter& painter, QSize size, const PanelLabel& label)
{
    PaintFace(painter, QRect(QPoint(0, 0), size));
    DrawFittedText(painter, FitText(QString::fromStdString(label.text), Typeface::Sans, size.width() - 2, size.height() - 1),
                   QPointF(size.width() / 2.0, size.height() / 2.0), kEngraving);
}

} // namespace skingen
