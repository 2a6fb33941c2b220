#include "app/display/KeyPainters.h"

#include "app/display/LcdEngine.h"

namespace display {

void KeyPainters::DrawOperatedReceiver(uint8_t)
{
    // Keys shared by both receivers light for the operated one.
    pending_ = true;
}

void KeyPainters::DrawPanel(PanelElement element, int, const lcdIF_panel_tag&)
{
    // The knobs are the showing panel's own.
    if (element != PanelElement::Knob && element != PanelElement::NrKnob)
        pending_ = true;
}

void KeyPainters::UpdateWindows()
{
    if (!pending_)
        return;
    pending_ = false;
    for (LcdPainter* painter : painters_)
        painter->DrawKeys(LcdCurrent.panel);
}

} // namespace display
