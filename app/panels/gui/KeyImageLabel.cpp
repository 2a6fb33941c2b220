/*
 * Shows a key as a skin sprite and forwards mouse presses and releases to two handlers, by default
 * those of the key layer. It also answers where the key lies on the screen and whether the cursor
 * is over it.
 */
#include "app/panels/gui/KeyImageLabel.h"

#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/SkinPictures.h"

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

// Both handlers must be callable: they are called unchecked, and an empty std::function throws.
KeyImageLabel::KeyImageLabel(uint16_t code, Handler press, Handler release, QWidget* parent)
    : SkinLabel(parent), code_(code), press_(std::move(press)), release_(std::move(release))
{
}

KeyImageLabel::KeyImageLabel(uint16_t code, QWidget* parent)
    : KeyImageLabel(code, PanelKeyDown, [](uint16_t key, uint8_t button) { PanelKeyUp(key, button); }, parent)
{
}

void KeyImageLabel::ShowSprite(const skin::ControlBarSheets& sheets, uint32_t sprite, skin::SpriteVariants variants)
{
    SkinPictures::Show(*this, SkinPictures::Sprite(sheets, static_cast<int>(sprite), variants));
}

bool KeyImageLabel::IsCursorOver() const
{
    // The live cursor is read, so the answer holds between mouse events too. A hidden key still
    // has a rectangle, hence the visibility test.
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

ScreenRect KeyImageLabel::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void KeyImageLabel::mousePressEvent(QMouseEvent* event)
{
    // A button without a number is dropped, but the event stays accepted, so it does not go on to
    // the parent window.
    if (const auto button = KeyButtonOf(event->button()))
        press_(code_, *button);
}

void KeyImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = KeyButtonOf(event->button()))
        release_(code_, *button);
}

} // namespace panels
