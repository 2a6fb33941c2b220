#pragma once

#include "app/display/LcdPainter.h"

namespace program {

class WindowManager;

// Keeps the component panels that touch one another side by side when the
// two-receiver layout changes their width. It is the first of the window
// management's painters, so that the panels move while they still have
// their old width, before each takes the new one.
class DockedPanelReflow final : public display::LcdPainter {
public:
    explicit DockedPanelReflow(WindowManager& windows) : windows_(windows) {}

    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;

private:
    WindowManager& windows_;
};

} // namespace program
