#include "app/scope/gui/ScopeKeyImage.h"

#include "app/panels/OperationDispatch.h"

#include <QCursor>
#include <QMouseEvent>

#include <optional>

namespace scope {

namespace {

// The key layer's number of a mouse button; none for buttons it has none for.
std::optional<uint8_t> KeyButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return panels::ButtonLeft;
    case Qt::RightButton:
        return panels::ButtonRight;
    case Qt::MiddleButton:
        return panels::ButtonMiddle;
    default:
        return std::nullopt;
    }
}

} // namespace

ScopeKeyImage::ScopeKeyImage(uint16_t code, QWidget* parent) : QLabel(parent), code_(code) {}

bool ScopeKeyImage::IsCursorOver() const
{
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

panels::ScreenRect ScopeKeyImage::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void ScopeKeyImage::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = KeyButton(event->button()))
        panels::PanelKeyDown(code_, *button);
}

// The button released is the one passed on, so that a key pressed with the
// right button is let go by its own release.
void ScopeKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = KeyButton(event->button()))
        panels::PanelKeyUp(code_, *button);
}

} // namespace scope
