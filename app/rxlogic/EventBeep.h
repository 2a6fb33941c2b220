#pragma once

#include "app/core/TimerService.h"

namespace rxlogic {

// Event beeps: the pocket beep and the weather alert, sounded on the PC
// while the audio is routed there, else by the receiver itself.
inline constexpr int EventBeepStop = 0;
inline constexpr int EventBeepPocket = 1;
inline constexpr int EventBeepWx = 2;

// The receiver's own beeps.
inline constexpr int ReceiverBeepStop = 0;
inline constexpr int ReceiverBeepPocket = 5;
inline constexpr int ReceiverBeepWx = 6;

// A beep on the receiver's speaker. A stop goes out only once a beep was
// sent in this run.
void SendBeep(int kind, int rx);

// Stops what sounds (the PC sounds, and a receiver's repeating pocket beep
// on that receiver) and starts the event's beep; event 0 only stops. The
// pocket beep repeats PocketBeepRepeat times. A call made while one runs
// returns at once.
void PlayEventBeep(int event, int rx);

bool IsEventBeepPlaying();

// One step of the receiver's repeating pocket beep (heartbeat).
void PocketBeepTick();

// The repeater lives from before the windows are made until after they are
// gone.
void CreatePocketBeepRepeater(core::TimerService& timers = core::CurrentTimerService());
void DestroyPocketBeepRepeater();

} // namespace rxlogic
