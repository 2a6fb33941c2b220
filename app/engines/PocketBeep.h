#pragma once

#include "app/core/TimerService.h"

#include <cstdint>

namespace engines {

// The pocket beep: a receiver armed by a squelch dialog waits silently for
// its tone squelch, DTCS, DV or P25 squelch to open, then sounds the pocket
// beep and blinks its indicator until the user acknowledges it. The blink
// runs on the mode panel's 40-ms timer, which also checks the armed
// receivers; the link's status event checks them too. A receiver index
// outside 0 and 1 has no arms and no hit: every function ignores it.

// The arms, in the order of ram_rx_s::PocketBeepArm.
inline constexpr int ArmTsql = 0;
inline constexpr int ArmDtcs = 1;
inline constexpr int ArmDv = 2;
inline constexpr int ArmP25 = 3;

// The mode panel's blink timer lives from before the windows are made until
// after they are gone.
void CreatePocketBlinkTimer(core::TimerService& timers = core::CurrentTimerService());
void DestroyPocketBlinkTimer();

void CheckPocketBeep(int rx);
void ClearPocketBeepArm(int rx);
// A squelch dialog set or cleared an arm of the receiver.
void ResetPocketBeep(int rx);
void ClearPocketBeepHit(int rx);
void StopPocketBlinkIfIdle();
void BlinkPocketBeep();
// The mode panel's timer step: the blink, then both receivers checked.
void PocketBeepTimerStep();
// The arm is set, or the hit blinks in its on phase: the LCD shows the
// indicator.
bool IsPocketBeepShown(int rx, int arm);
// The blink's on phase.
bool PocketBeepBlinkPhase();
// MONI changed: the check waits 200 ms for the squelch to settle.
void RestartSquelchQuiet(int rx);
// Arms, hits and the blink phase cleared (start-up).
void ResetPocketBeepState();

} // namespace engines
