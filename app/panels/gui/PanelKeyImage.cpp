#include "app/panels/gui/PanelKeyImage.h"

#include "app/panels/OperationDispatch.h"

#include <QCursor>
#include <QMouseEvent>

#include <optional>

namespace panels {

namespace {

// The key layer's number of a mouse button; none for buttons it has none for.
std::optional<uint8_t> KeyButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ButtonLeft;
    case Qt::RightButton:
        return ButtonRight;
    case Qt::MiddleButton:
        return ButtonMiddle;
    default:
        return std::nullopt;
    }
}

void KeyDown(PanelKeyImage& key, Qt::MouseButton button)
{
    if (const auto pressed = KeyButton(button))
        PanelKeyDown(key.Code(), *pressed);
}

// The button released is the one passed on, so that a key pressed with the
// right button is let go by its own release.
void KeyUp(PanelKeyImage& key, Qt::MouseButton button)
{
    if (const auto released = KeyButton(button))
        PanelKeyUp(key.Code(), *released);
}

} // namespace

PanelKeyImage::PanelKeyImage(uint16_t code, QWidget* parent) : PanelKeyImage(code, KeyDown, KeyUp, parent) {}

PanelKeyImage::PanelKeyImage(uint16_t code, MouseHandler pressed, MouseHandler released, QWidget* parent)
    : QLabel(parent), code_(code), pressed_(std::move(pressed)), released_(std::move(released))
{
}

bool PanelKeyImage::IsCursorOver() const
{
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

ScreenRect PanelKeyImage::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void PanelKeyImage::mousePressEvent(QMouseEvent* event)
{
    pressed_(*this, event->button());
}

void PanelKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    released_(*this, event->button());
}

} // namespace panels
