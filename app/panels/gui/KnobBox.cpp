/*
 * Draws a knob for a value and reports presses as a direction, right for up and left for down.
 */
#include "app/panels/gui/KnobBox.h"

#include "app/panels/KeyRepeat.h"
#include "app/panels/gui/TRotate.h"

#include <QMouseEvent>

namespace panels {

KnobBox::KnobBox(PressHandler press, QWidget* parent, bool large)
    : SkinLabel(parent), press_(std::move(press)), large_(large)
{
}

void KnobBox::Draw(const TRotate& rotate, int32_t value)
{
    // The marker goes on a copy, so the face stays clean and no earlier marker remains.
    QImage picture = face_;
    if (large_)
        rotate.DrawKnob51(picture, face_, value);
    else
        rotate.DrawKnob32(picture, face_, value);
    setPixmap(QPixmap::fromImage(picture));
}

void KnobBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        press_(event->button() == Qt::RightButton);
}

void KnobBox::mouseReleaseEvent(QMouseEvent*)
{
    // Any button's release ends the repeat, whichever one started it.
    StopKeyRepeat();
}

} // namespace panels
