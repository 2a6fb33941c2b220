#pragma once

#include <cstdint>

namespace rxlogic {

// The level steps of the AF-gain, squelch and IF-shift keys and knobs, the
// AGC switch and the speaker state. Levels run from 0 to LevelMax; the IF
// shift's centre is IfShiftCentre.
inline constexpr int32_t LevelMax = 255;
inline constexpr int32_t IfShiftCentre = 128;

// level ± 3, or ± 9 when big, kept within 0 to 255.
int32_t StepLevel(int32_t level, bool up, bool big);
// The AF gain in use of the receiver: the PC playback's while the audio is
// routed to the PC, else the receiver's own.
int32_t& AfGainInUse(int rx);
// Steps the AF gain in use.
void StepAfGain(int rx, bool up, bool big);
void StepSquelch(int rx, bool up, bool big);
// Moves the IF shift to the next point of the grid of 3 (big: 9) through
// the centre 128; from a point off the grid to the nearest grid point.
void StepIfShift(bool up, bool big);
void SetAgc(int rx, bool on);
// The speaker value the command flush sends: off while unpowered; on while
// the audio stays on the receiver, or while a receiver routed to the PC is
// not muted there.
void UpdateSpeakerState();

} // namespace rxlogic
