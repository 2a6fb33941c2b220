#pragma once

#include <cstdint>

namespace panels {

// The auto-repeat of the held tuning dial, knobs and step keys, and the
// long press of MCL and MW. One periodic timer drives all four; its period
// is the one the kind started last asked for, and each tick runs the first
// kind that is active: dial, knob, step key, long press.

// Knob kinds.
enum KnobKind : int32_t {
    KnobNone = 0,
    KnobMainAfGain = 1,
    KnobSubAfGain = 2,
    KnobMainSql = 3,
    KnobSubSql = 4,
    KnobIfShift = 5,
    KnobMainScanSpeed = 7,
    KnobSubScanSpeed = 8,
    KnobMainScanDelay = 9,
    KnobSubScanDelay = 10,
    KnobNrLevel = 11,
};

// The long presses: MAIN MCL, SUB MCL, MAIN MW, SUB MW.
inline constexpr int LongPressKeyCount = 4;

// While a step key repeats, Ram.RepeatRunning is set: the plain TS, CH and
// BANK operations then do nothing, as the repeat already stepped.
struct KeyRepeatState {
    uint32_t interval;                      // period of the running timer, 0 stopped
    int32_t dialHeld[2];                    // per receiver: 0 none, 1 down, 2 up
    uint32_t dialCount;                     // dial repeats since the press
    int32_t knobDirection;                  // 0 none, 1 up, 2 down
    int32_t knobKind;                       // KnobKind
    int32_t keyKind;                        // 0 none, 1 to 12: the step key held
    uint8_t longPress[LongPressKeyCount];   // the key held for its long press
    uint32_t longPressTime;                 // ms held
};

extern KeyRepeatState KeyRepeat;

inline constexpr uint32_t LongPressMs = 700;

// Restarts the timer with the period when it differs; 0 stops it.
void SetKeyRepeatInterval(uint32_t ms);
// Ends every repeat and the long press and stops the timer.
void StopKeyRepeat();
// Forgets the timer (the control bar is created).
void ResetKeyRepeatTimer();
// One tick of the timer, in the GUI thread.
void OnKeyRepeatTick();

// The starters, called by the panels on a mouse press.
// The dial of the receiver pressed: up with the right button.
void StartDialRepeat(int rx, bool up);
void StartKnobRepeat(KnobKind kind, bool up);
// A TS key pressed: the key layer holds it, and when the press made it the
// held key with the left button, it repeats.
void PressTsKey(uint16_t code, uint8_t button);
// A CH or BANK key pressed: the key layer holds it, and any press with the
// left button starts its repeat as the key `repeatAs` (the receiver panel's
// one set of CH and BANK keys repeats as the operated receiver's).
void PressRepeatKey(uint16_t code, uint8_t button, uint16_t repeatAs);
inline void PressRepeatKey(uint16_t code, uint8_t button)
{
    PressRepeatKey(code, button, code);
}
// MCL or MW pressed: the short action runs at once, and with the left
// button the long press of the key `holdAs` is timed.
void PressLongPressKey(uint16_t code, uint8_t button, uint16_t holdAs);
inline void PressLongPressKey(uint16_t code, uint8_t button)
{
    PressLongPressKey(code, button, code);
}

// An MCL or MW long press of the receiver is armed.
bool IsLongPressArmed(int rx);

// The enders.
// A step key released: it runs when it was not held long enough to repeat.
void ReleaseRepeatKey(uint16_t code, uint8_t button);
// MCL or MW released: nothing more runs.
void ReleaseLongPressKey(uint8_t button);
// The panel lost the focus: the held key is dropped and every repeat ends.
void CancelKeyRepeat();

} // namespace panels
