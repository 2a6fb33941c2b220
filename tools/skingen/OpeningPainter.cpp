/*
 * Paints the splash in layers on one QPainter: white ground, body, title with its rule, plates,
 * then dial. The helpers never restore the pen and brush they set, so the body has to come before
 * the plates. Title width and dial position follow the picture's size, while the plates stay at
 * fixed coordinates.
 */
#include "tools/skingen/OpeningPainter.h"

#include "tools/skingen/Palette.h"
#include "tools/skingen/TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace skingen {
namespace {

using namespace palette;

constexpr qreal kCornerRadius = 40;
constexpr int kTitlePixels = 64;
// The plates under the window's text: its version line and its receiver lines.
const QRect kVersionPlate(44, 130, 160, 28);
const QRect kReceiverPlate(44, 327, 212, 52);
constexpr QColor kPlateTop{0xd4, 0xd8, 0xde};
constexpr QColor kPlateBottom{0xb4, 0xb9, 0xc0};

void PaintBody(QPainter& painter, const QRectF& body)
{
    QPainterPath outline;
    outline.addRoundedRect(body, kCornerRadius, kCornerRadius);
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, kFaceTop);
    face.setColorAt(1, kFaceBottom);
    painter.fillPath(outline, face);
    painter.setPen(QPen(kBevelSoft, 2));
    // drawPath also fills with the current brush; the painter's brush is still empty here, so the
    // gradient face survives.
    painter.drawPath(outline);
}

void PaintPlate(QPainter& painter, const QRect& plate)
{
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, kPlateTop);
    fill.setColorAt(1, kPlateBottom);
    painter.setPen(QPen(kBevelShadow, 1));
    painter.setBrush(fill);
    // The half-pixel inset puts the 1-px pen on pixel centres, which keeps the antialiased edge
    // sharp.
    painter.drawRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void PaintOpeningDial(QPainter& painter, QPointF centre, qreal radius)
{
    // The gradient's centre sits up and to the left; for radius 80 it reaches 128, past the rim's
    // farthest point at about 118.
    QRadialGradient rim(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    rim.setColorAt(0, kDialRimLight);
    rim.setColorAt(1, kDialRimDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kDialFace);
    painter.drawEllipse(centre, radius - 8, radius - 8);
    painter.setBrush(kKnobMarker);
    painter.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.45), 9, 9);
}

} // namespace

void PaintOpeningPicture(QPainter& painter, QSize size, const OpeningPicture& picture)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1-px inset leaves room for the outer half of the 2-px outline.
    PaintBody(painter, QRectF(1, 1, size.width() - 2, size.height() - 2));
    const FittedText title =
        FitText(QString::fromStdString(picture.title), Typeface::Sans, size.width() - 100, kTitlePixels);
    // DrawFittedText takes a centre, so adding half the fitted width puts the left edge at 50.
    DrawFittedText(painter, title, QPointF(50 + title.width / 2, 82), kCaption);
    painter.fillRect(QRect(50, 112, size.width() - 100, 2), kCaptionLit);
    PaintPlate(painter, kVersionPlate);
    PaintPlate(painter, kReceiverPlate);
    PaintOpeningDial(painter, QPointF(size.width() - 150, 240), 80);
}

} // namespace skingen
