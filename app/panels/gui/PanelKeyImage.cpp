/*
 * Shows a key's sprite and passes its mouse presses and releases straight to the key layer under a
 * fixed key code. The cursor and bounds queries work in screen coordinates, so they can be used
 * outside mouse events.
 */
#include "app/panels/gui/PanelKeyImage.h"

#include "app/panels/OperationDispatch.h"

#include <QCursor>
#include <QMouseEvent>

namespace panels {

std::optional<uint8_t> KeyButtonOf(Qt::MouseButton button)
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

PanelKeyImage::PanelKeyImage(uint16_t code, QWidget* parent) : QLabel(parent), code_(code) {}

void PanelKeyImage::ShowSprite(const skin::ControlBarSheets& sheets, uint32_t sprite, skin::SpriteVariants variants)
{
    // Each call draws into a new image, so nothing of the sprite shown before carries over.
    QImage picture;
    skin::DrawSkinSprite(sheets, picture, static_cast<int>(sprite), variants);
    setPixmap(QPixmap::fromImage(picture));
}

bool PanelKeyImage::IsCursorOver() const
{
    // The global cursor position is mapped into the key's own coordinates, where rect() starts at
    // (0, 0).
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

ScreenRect PanelKeyImage::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void PanelKeyImage::mousePressEvent(QMouseEvent* event)
{
    // Buttons without a number never reach the key layer, neither here nor on release, so presses
    // and releases stay matched.
    if (const auto button = KeyButtonOf(event->button()))
        PanelKeyDown(code_, *button);
}

// The button released is the one passed on, so that a key pressed with the
// right button is let go by its own release.
void PanelKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = KeyButtonOf(event->button()))
        PanelKeyUp(code_, *button);
}

} // namespace panels
