#pragma once

#include "app/panels/KeyImage.h"

#include <QLabel>

#include <cstdint>

namespace scope {

// A key of the band-scope panel: a skin image that reports its presses and
// releases to the key layer with its key code and the button used.
class ScopeKeyImage final : public QLabel, public panels::KeyImage {
public:
    ScopeKeyImage(uint16_t code, QWidget* parent);

    uint16_t Code() const { return code_; }
    bool IsCursorOver() const override;
    panels::ScreenRect Bounds() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint16_t code_;
};

} // namespace scope
