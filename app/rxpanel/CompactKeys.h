#pragma once

#include <array>
#include <cstdint>

namespace rxpanel {

// The compact panel's keys and fields pressed and released with a mouse
// button (panels::ButtonLeft, ...). They act as the component panels' keys
// of the same codes; the step fields (codes 2 and 11) open the receiver's
// tuning-step menu with either the left or the right button, and the middle
// button does nothing on them.
void CompactKeyDown(uint16_t code, uint8_t button);
void CompactKeyUp(uint16_t code, uint8_t button);

// The squelch (sql) or AF-gain knob of a receiver pressed: one step, up
// with the right button, held for its auto-repeat; the display follows.
void PressCompactKnob(int rx, bool sql, bool up);
// The wheel over the knob: one step of the wheel's size, nothing more.
void WheelCompactKnob(int rx, bool sql, bool up);

// The mode menu of a receiver: items LSB, USB, CW, AM, WFM, FM, DV, P25 and
// Auto. An item of a mode the receiver does not offer now is hidden; the
// receiver's mode is checked (none when no item has it), and Auto while its
// auto mode is on.
inline constexpr int ModeMenuModes = 8;
inline constexpr int ModeMenuAuto = 8;
struct ModeMenuState {
    std::array<bool, ModeMenuModes> visible{};
    int checked = -1;
    bool autoChecked = false;
};
ModeMenuState ModeMenuOf(int rx);
// An item picked: a mode goes to the key layer as the receiver's mode pick
// with the item as its parameter, Auto as the receiver's auto-mode pick.
void PickModeItem(int rx, int item);

// The filter menu of a receiver: items 2.8k, 6k, 15k, 50k and 230k, each
// visible when the receiver's mode allows it; the receiver's filter checked
// (none for a value outside the items).
inline constexpr int FilterMenuItems = 5;
struct FilterMenuState {
    std::array<bool, FilterMenuItems> visible{};
    int checked = -1;
};
FilterMenuState FilterMenuOf(int rx);
void PickFilterItem(int rx, int item);

} // namespace rxpanel
