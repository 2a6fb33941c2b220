#pragma once

#include "app/panels/KeyImage.h"

#include <QLabel>

#include <cstdint>
#include <functional>

namespace panels {

// A key of a skinned panel: a skin image that the key painters draw under
// its key code. By default its presses and releases go to the key layer with
// the key code and the button used; a key that acts itself (a tab, a choice)
// is given its own handlers instead.
class PanelKeyImage final : public QLabel, public KeyImage {
public:
    using MouseHandler = std::function<void(PanelKeyImage& key, Qt::MouseButton button)>;

    PanelKeyImage(uint16_t code, QWidget* parent);
    PanelKeyImage(uint16_t code, MouseHandler pressed, MouseHandler released, QWidget* parent);

    uint16_t Code() const { return code_; }
    bool IsCursorOver() const override;
    ScreenRect Bounds() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint16_t code_;
    MouseHandler pressed_;
    MouseHandler released_;
};

} // namespace panels
