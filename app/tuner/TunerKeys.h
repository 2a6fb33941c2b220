#pragma once

#include <cstdint>

namespace tuner {

// The tuner's keys (codes 0 to 31) pressed and released with a mouse button
// (panels::ButtonLeft, ...): the TS keys repeat while held with the left
// button and stop when no key is held any more; the channel and bank keys
// repeat from any left press and stop at their release; MCL and MW act at
// the press and time a long press; the others are plain keys.
void TunerKeyDown(uint16_t code, uint8_t button);
void TunerKeyUp(uint16_t code, uint8_t button);

// A press on a receiver's part of the display selects that receiver while
// SUB is switched on; false when it did nothing.
bool SelectReceiverAt(int rx, uint8_t button);

// Points the memory-channel editor at the receiver's bank and asks for a
// redraw (the tuner's MAIN and SUB selections).
void SelectReceiverBank(int rx);

// The tuning-step menu of a receiver: its items are the steps of the
// tuning-step table, then "USER TS Setting..." (UserStepSettingItem). A pick
// hands the item to the key layer as the menu parameter and sends the
// receiver's step pick or user-step pick.
inline constexpr uint8_t UserStepSettingItem = 255;
void PickTuningStep(int rx, uint8_t item);

} // namespace tuner
