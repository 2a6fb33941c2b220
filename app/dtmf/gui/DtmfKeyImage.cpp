/*
 * Passes a key label's mouse events to its owner's handlers and reports its place in screen
 * coordinates.
 */
#include "app/dtmf/gui/DtmfKeyImage.h"

#include <QCursor>
#include <QMouseEvent>

namespace dtmf {

DtmfKeyImage::DtmfKeyImage(uint16_t code, MouseHandler pressed, MouseHandler released, QWidget* parent)
    : QLabel(parent), code_(code), pressed_(std::move(pressed)), released_(std::move(released))
{
}

bool DtmfKeyImage::IsCursorOver() const
{
    // The cursor position is global, so it is mapped into the label before the test; a hidden key
    // never counts.
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

panels::ScreenRect DtmfKeyImage::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void DtmfKeyImage::mousePressEvent(QMouseEvent* event)
{
    // Both handlers must be set, since calling an empty std::function throws.
    pressed_(*this, event->button());
}

void DtmfKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    released_(*this, event->button());
}

} // namespace dtmf
