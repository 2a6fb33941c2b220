#pragma once

#include "app/display/LcdPainter.h"

#include <initializer_list>
#include <vector>

namespace display {

// The key painters of panels whose keys another panel shows: the receiver
// and the compact panel show the keys that the component panels draw, while
// the component panels themselves are off the screen. Joined to the painter
// of the panel that shows the keys, it draws the component panels' keys
// once at the end of every drawing pass in which a lamp, the held key or
// the operated receiver changed (and all of them on a full redraw), and
// nothing else of theirs: their own displays stay undrawn while nobody sees
// them.
class KeyPainters final : public LcdPainter {
public:
    KeyPainters(std::initializer_list<LcdPainter*> painters) : painters_(painters) {}

    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawPanel(PanelElement element, int index, const lcdIF_panel_tag& panel) override;
    void UpdateWindows() override;

private:
    std::vector<LcdPainter*> painters_;
    bool pending_ = false;
};

} // namespace display
