/*
 * Shows a tuning dial from a bitmap of its own, which Draw has TRotate render at the new angle
 * before it schedules the repaint, and passes presses to the handler given at construction.
 */
#include "app/tuner/gui/DialBox.h"

#include "app/panels/KeyRepeat.h"
#include "app/panels/KnobMarkers.h"

#include <QMouseEvent>
#include <QPainter>

namespace tuner {

DialBox::DialBox(PressHandler press, QWidget* parent, bool compact)
    : QWidget(parent),
      press_(std::move(press)),
      compact_(compact),
      bitmap_(compact ? panels::CompactDialSide : panels::DialSide, compact ? panels::CompactDialSide : panels::DialSide,
              QImage::Format_RGB32)
{
    // A new QImage has undefined pixels, and the box may be painted before the first Draw.
    bitmap_.fill(Qt::black);
}

void DialBox::Draw(const panels::TRotate& rotate, panels::DialOwner owner, int32_t angle)
{
    rotate.DrawDial(owner, bitmap_, angle);
    update();
}

void DialBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    panels::TRotate::PaintDial(painter, bitmap_, compact_);
}

void DialBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        press_(event->button() == Qt::RightButton);
}

void DialBox::mouseReleaseEvent(QMouseEvent*)
{
    panels::StopKeyRepeat();
}

} // namespace tuner
