#pragma once

#include "app/panels/KeyImage.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace program {

// One of the control bar's menu keys: shows its sprite, tells the bar when
// the mouse presses, releases, enters or leaves it.
class MenuKeyImage final : public QWidget, public panels::KeyImage {
public:
    struct Handlers {
        std::function<void(uint16_t code, uint8_t button)> down;
        std::function<void(uint16_t code, uint8_t button, bool inside)> up;
        std::function<void(uint16_t code, bool entered)> hover;
    };

    MenuKeyImage(uint16_t code, const Handlers& handlers, QWidget* parent);

    uint16_t Code() const { return code_; }
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // panels::KeyImage
    bool IsCursorOver() const override;
    panels::ScreenRect Bounds() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    uint16_t code_;
    const Handlers& handlers_;
    QImage picture_;
};

} // namespace program
