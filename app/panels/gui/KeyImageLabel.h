#pragma once

#include "app/panels/KeyImage.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/skin/SkinBlits.h"


#include <cstdint>
#include <functional>
#include <optional>

namespace panels {

// The key layer's number of a mouse button; none for the buttons it has no
// number for.
std::optional<uint8_t> KeyButtonOf(Qt::MouseButton button);

// A key of a skinned panel: a skin image that hands its presses and
// releases, with its key code and the button used, to the panel's key
// handlers. The release passes the button released, so that a key pressed
// with the right button is let go by its own release.
class KeyImageLabel final : public SkinLabel, public KeyImage {
public:
    using Handler = std::function<void(uint16_t code, uint8_t button)>;

    KeyImageLabel(uint16_t code, Handler press, Handler release, QWidget* parent);
    // A plain key: pressed and released in the key layer.
    KeyImageLabel(uint16_t code, QWidget* parent);

    uint16_t Code() const { return code_; }
    // Shows key sprite `sprite` of the skin's key sheets.
    void ShowSprite(const skin::ControlBarSheets& sheets, uint32_t sprite, skin::SpriteVariants variants);
    bool IsCursorOver() const override;
    ScreenRect Bounds() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint16_t code_;
    Handler press_;
    Handler release_;
};

} // namespace panels
