#pragma once

#include "app/rxpanel/ReceiverLayout.h"

#include <cstdint>

namespace rxpanel {

// The receiver panel's keys pressed and released with a mouse button
// (panels::ButtonLeft, ...). They act as the component panels' keys of the
// same codes, except that the panel's one set of CH, BANK, MCL and MW keys
// repeats and times its long press as the operated receiver's keys, and
// only a left-button release of its MCL key ends that long press.
void ReceiverKeyDown(uint16_t code, uint8_t button);
void ReceiverKeyUp(uint16_t code, uint8_t button);

// A knob of the panel pressed: one step, up with the right button, held for
// its auto-repeat; the squelch knobs also ask for a redraw.
void PressReceiverKnob(ReceiverAction knob, int rx, bool up);
// The wheel over a knob: one step of the wheel's size.
void WheelReceiverKnob(ReceiverAction knob, int rx, bool up);
// After every wheel event over the panel, a control under it or not: the
// AF-gain levels reach the audio output and the settings are sent.
void FinishReceiverWheel();

} // namespace rxpanel
