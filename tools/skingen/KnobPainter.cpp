#include "tools/skingen/KnobPainter.h"

#include "tools/skingen/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skingen {
namespace {

using namespace palette;

// A knob's pointer sweeps 300 degrees, 3 degrees per value step.
constexpr qreal kKnobFirstAngle = -150.0;
constexpr qreal kKnobDegreesPerValue = 3.0;
constexpr int kDialDegreesPerFrame = 5;
// On the dial faces the marker's centre lies at this share of the face's
// half-width from the centre, and the marker is this share of the face wide.
constexpr qreal kDialMarkerRadius = 40.0 / 118.0;
constexpr qreal kDialMarkerSize = 32.0 / 236.0;
constexpr int kKnurlCount = 60;

// The unit vector of an angle measured clockwise from the top.
QPointF Direction(qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return {std::sin(radians), -std::cos(radians)};
}

void PaintKnobMarker(QPainter& painter, const QRectF& frame, int value)
{
    painter.fillRect(frame, kKnobFace);
    const qreal side = frame.width();
    const QPointF half = Direction(kKnobFirstAngle + kKnobDegreesPerValue * value) * side * 0.22;
    const QPointF centre = frame.center();
    painter.setPen(QPen(kKnobMarkerEdge, side * 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - half, centre + half);
    painter.setPen(QPen(kKnobMarker, side * 0.34, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - half, centre + half);
}

// A dimple that catches light on its lower right, ringed and tinted so that
// it stays visible when the dial is scaled down.
void PaintDimple(QPainter& painter, QPointF centre, qreal radius)
{
    QRadialGradient fill(centre + QPointF(radius, radius) * 0.3, radius * 1.2);
    fill.setColorAt(0, kKnobMarker.lighter(130));
    fill.setColorAt(1, kKnobMarkerEdge);
    painter.setPen(QPen(kDialRimDark, std::max(1.0, radius * 0.12)));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void PaintKnurledRim(QPainter& painter, QPointF centre, qreal radius, qreal angle)
{
    QLinearGradient rim(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    rim.setColorAt(0, kDialRimLight);
    rim.setColorAt(1, kDialRimDark);
    painter.setPen(QPen(kDialRimDark, 1.0));
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(kDialRimDark, 1.2));
    for (int knurl = 0; knurl < kKnurlCount; ++knurl) {
        const QPointF direction = Direction(angle + knurl * 360.0 / kKnurlCount);
        painter.drawLine(centre + direction * (radius - 4.5), centre + direction * (radius - 0.5));
    }
}

void PaintKnobDial(QPainter& painter, const QRectF& frame, qreal angle)
{
    painter.fillRect(frame, kPanel);
    const QPointF centre = frame.center();
    const qreal half = frame.width() / 2;
    PaintKnurledRim(painter, centre, half - 1.5, angle);
    const qreal face = half * 0.8;
    painter.setPen(QPen(kDialRimDark, 1.0));
    painter.setBrush(kDialFace);
    painter.drawEllipse(centre, face, face);
    PaintDimple(painter, centre + Direction(angle) * half * kDialMarkerRadius, frame.width() * kDialMarkerSize / 2);
}

// A knurled skirt round a flat top of `top` colour, the top `share` of the
// radius wide: the marker is copied onto the flat top.
void PaintRimmedFace(QPainter& painter, QSize size, const QColor& top, qreal share)
{
    const QRectF frame(QPointF(0, 0), size);
    const QPointF centre = frame.center();
    const qreal radius = frame.width() / 2 - 0.5;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(frame, kPanel);
    PaintKnurledRim(painter, centre, radius, 0);
    painter.setPen(QPen(kDialRimDark, 1.0));
    painter.setBrush(top);
    painter.drawEllipse(centre, radius * share, radius * share);
}

} // namespace

void PaintKnobMarkerFrames(QPainter& painter, QSize size)
{
    const int side = size.width();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int value = 0; value < size.height() / side; ++value)
        PaintKnobMarker(painter, QRectF(0, value * side, side, side), value);
}

void PaintDialFrames(QPainter& painter, QSize size)
{
    const int side = size.width();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int frame = 0; frame < size.height() / side; ++frame)
        PaintKnobDial(painter, QRectF(0, frame * side, side, side), frame * kDialDegreesPerFrame);
}

void PaintKnobFace(QPainter& painter, QSize size)
{
    PaintRimmedFace(painter, size, kKnobFace, 0.84);
}

void PaintDialFace(QPainter& painter, QSize size)
{
    PaintRimmedFace(painter, size, kDialFace, 0.8);
}

void PaintDialMarker(QPainter& painter, QSize size)
{
    const QRectF frame(QPointF(0, 0), size);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(frame, kDialFace);
    PaintDimple(painter, frame.center(), std::min(frame.width(), frame.height()) / 2 - 3);
}

} // namespace skingen
