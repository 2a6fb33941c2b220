#pragma once

#include <cstdint>

namespace panels {

// The ten-key pad: digits, the decimal point, CE, MCH and ENT type a
// frequency or a memory channel for the operated receiver. Digits enter the
// row from the right; the point takes the digits so far as whole MHz (with
// none typed, the receiver's own MHz) and starts the fraction. ENT tunes to
// the typed frequency, MCH recalls the typed channel of the current bank.

// Operations of the key layer (the receiver and argument of the operation
// being dispatched).
uint8_t OpTenKeyDigit();     // argument 0 to 9, or 10 for the point
uint8_t OpTenKeyClear();     // CE
uint8_t OpTenKeyEnter();     // ENT
uint8_t OpTenKeyMch();       // MCH
uint8_t OpTenKeyCancel();

// One digit (0 to 9) or the point (10) for the receiver; true when refused.
bool TenKeyInput(uint8_t key, int rx);

} // namespace panels
