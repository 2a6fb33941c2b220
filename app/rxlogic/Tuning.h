#pragma once

#include <cstdint>

namespace rxlogic {

// Tuning a receiver: setting its frequency with the band memory of the band
// it lands in and the auto-mode table, the dial, the duplex frequency, and
// the tuning-step and offset choices. Everything changes only the operating
// state and sets the send and refresh flags; the command flush sends it.

// The frequency the receiver hears: the duplex frequency while it is in use.
uint32_t HeardFrequency(int rx);

// False, with nothing changed, when the receiver cannot be tuned there.
bool SetFrequency(uint32_t frequency, int rx);

// SetFrequency, then the auto-mode table and the AFC's new centre.
bool SetFrequencyAuto(uint32_t frequency, int rx);

// One dial step; while a scan runs on the receiver only the scan's
// direction follows the dial.
void StepFrequency(int rx, bool up);

// Whether the receiver now listens on its duplex frequency.
bool UpdateDuplexFrequency(int rx);

// Operation: cycles the duplex direction off, minus, plus. 2 (refused) while
// the receiver does not run, else 1.
uint8_t OpDup(int rx);

// The receiver's tuning-step index.
int32_t GetTuningStep(int rx);
void SetTuningStep(int index, int rx);
void TuningStepUp(int rx);
void TuningStepDown(int rx);
// 2 for 0 or above 9999999 Hz (nothing stored), else 1.
uint8_t SetUserTuningStep(uint32_t hz, int rx);
void SetDuplexOffset(int32_t hz, int rx);
// 0 while the receiver has no band.
uint32_t GetTuningStepHz(int rx);

// The MAIN receiver was retuned: its D-STAR call and P25 displays end.
void ClearDigitalCallMark(int rx);

} // namespace rxlogic
