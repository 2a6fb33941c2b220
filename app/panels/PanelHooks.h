#pragma once

#include <cstdint>

namespace panels {

// The popup menus of the panels: the compact panel's mode and filter menus
// and the tuner's tuning-step menu.
enum class PanelMenu { Mode, Filter, TuningStep };

// What the key layer asks of the panels' windows. The panels install their
// answer; without panels the cursor counts as staying on the key.
class PanelHooks {
public:
    virtual ~PanelHooks() = default;
    // The cursor is over the image bound to the key code in the current
    // arrangement.
    virtual bool IsCursorOverKeyImage(uint16_t /*code*/) const { return true; }
    // The cursor is over the receiver's tuning dial in the current
    // arrangement.
    virtual bool IsCursorOverDial(int /*rx*/) const { return true; }
    // The cursor is over the knob of a repeat kind (KnobKind) in the
    // current arrangement.
    virtual bool IsCursorOverKnob(int /*kind*/) const { return true; }
    // The held dial of the receiver made a step of its repeat: its picture
    // turns 5 degrees, clockwise when up.
    virtual void TurnDial(int /*rx*/, bool /*up*/) {}
    // Shows the receiver's popup menu at the cursor.
    virtual void PopupAtCursor(PanelMenu /*menu*/, int /*rx*/) {}
};

PanelHooks& Panels();

// nullptr restores the default.
void InstallPanelHooks(PanelHooks* hooks);

} // namespace panels
