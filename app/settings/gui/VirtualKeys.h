#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace settings {

// The virtual-key code of a Qt key press: letters and digits as their
// capitals and digits, the keypad's keys as the keypad codes, the named keys
// and the punctuation keys as the codes of the keyboard they are printed on;
// 0 for a key without one.
uint16_t VirtualKeyOf(const QKeyEvent& event);

// The low byte of the shift state: Shift, Alt, Ctrl, then the left, right
// and middle mouse buttons held.
uint8_t ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

} // namespace settings
