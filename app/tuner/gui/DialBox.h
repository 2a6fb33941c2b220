#pragma once

#include "app/panels/gui/TRotate.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace tuner {

// A tuning dial's paint box: shows the dial's bitmap as the knob renderer
// drew it, and hands presses of the left and right buttons to the panel;
// its release ends the dial's auto-repeat.
class DialBox final : public QWidget {
public:
    // up: the right button was pressed.
    using PressHandler = std::function<void(bool up)>;

    // compact: the compact panel's 103-px dial, else the 59-px one.
    DialBox(PressHandler press, QWidget* parent, bool compact = false);

    // Turns the dial's picture to the angle.
    void Draw(const panels::TRotate& rotate, panels::DialOwner owner, int32_t angle);
    const QImage& Bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PressHandler press_;
    bool compact_;
    QImage bitmap_;
};

} // namespace tuner
