#pragma once

#include <cstdint>

namespace display {

// The states the control bar's menu keys show.
inline constexpr uint8_t MenuKeyNormal = 0;
inline constexpr uint8_t MenuKeyHovered = 1;
inline constexpr uint8_t MenuKeyOnHovered = 2;
inline constexpr uint8_t MenuKeyOn = 3;

// Fills the panel part's menu-key states from the power, the arrangement,
// the watch modes, the windows shown, the requests waiting and the hovered
// and highlighted keys. The control bar also calls it before it redraws its
// menu keys outside the update cycle.
void UpdateMenuKeyStates();

// The key code whose state the panel part's menu-key byte `index` holds.
uint16_t MenuStateKey(int index);

} // namespace display
