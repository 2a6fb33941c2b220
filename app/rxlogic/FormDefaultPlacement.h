#pragma once

#include "app/core/WindowPlacement.h"

namespace rxlogic {

// 30583 as a stored Left or Top: the window was never placed.
inline constexpr int NeverPlaced = 0x7777;

// The windows with default spots of their own.
enum class FormKind { ControlBarForm, Tuner, Mode, MeterScan, Scope, Receiver, Compact, Other };

// Gives a window that was never placed its default spot in the work area,
// then keeps at least a corner of every window on it.
core::WindowRect PlaceFormDefault(FormKind kind, core::WindowRect window, const core::WindowRect& workArea);

} // namespace rxlogic
