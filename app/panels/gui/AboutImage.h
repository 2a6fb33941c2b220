#pragma once

#include "app/panels/gui/SkinLabel.h"

#include <functional>

namespace panels {

// The about image at the left of a skinned panel's title strip (4, 2, 41 x
// 17): the right button released on it opens the control bar's about menu
// at the cursor; a left press goes on to the window, which drags itself.
class AboutImage final : public SkinLabel {
public:
    using Menu = std::function<void(QPoint globalPosition)>;

    explicit AboutImage(QWidget* parent);

    // The control bar's about menu; none by default.
    void SetMenu(Menu menu) { menu_ = std::move(menu); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Menu menu_;
};

} // namespace panels
