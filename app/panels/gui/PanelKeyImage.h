#pragma once

#include "app/panels/KeyImage.h"
#include "app/skin/SkinBlits.h"

#include <QLabel>

#include <cstdint>
#include <optional>

namespace panels {

// The key layer's number of a mouse button; none for buttons it has none for.
std::optional<uint8_t> KeyButtonOf(Qt::MouseButton button);

// A key of a skinned panel: a skin image that reports its presses and
// releases to the key layer with its key code and the button used.
class PanelKeyImage final : public QLabel, public KeyImage {
public:
    PanelKeyImage(uint16_t code, QWidget* parent);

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
};

} // namespace panels
