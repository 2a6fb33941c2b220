#pragma once

#include "app/core/TimerService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engines {

// The digital call indications of the MAIN receiver: the D-STAR call with
// its kind (emergency, break-in) and the standby beep at its end, the P25
// call with its emergency flag, the call-sign and P25-ID texts shown for
// 2 s, and the emergency blink on the tuner's 40-ms timer. While the
// priority or weather watch checks another channel on MAIN, the D-STAR kind
// and the P25 call are kept aside, so that a call that goes on within 1 s
// of the check's end keeps its indication.

// D-STAR call kinds.
inline constexpr int DvCallNone = 0;
inline constexpr int DvCallEmergency = 1;
inline constexpr int DvCallBreakIn = 2;

// D-STAR call states.
inline constexpr int DvCallInProgress = 0;
inline constexpr int DvCallCounted = 1;
inline constexpr int DvCallEnded = 2;

// The tuner's blink timer lives from before the windows are made until
// after they are gone.
void CreateEmergencyBlinkTimer(core::TimerService& timers = core::CurrentTimerService());
void DestroyEmergencyBlinkTimer();

// A D-STAR talk started or ended; the end of a counted call sounds the
// standby beep when it is on.
void OnTalkEvent(bool ended);
// A D-STAR signal counts as a call once its digital squelch matched (or no
// squelch is set, or it is an emergency call).
void CountDvCall();
void EndDvCallDisplay();
// An emergency call raises MAIN's AF gain to at least 128 and lowers its
// squelch to at most 48.
void SetDvCallKind(int kind);
// The kind kept aside while a check runs, else the current one.
int GetDvCallKind();
// Only with call-sign pop-ups on; nothing for an empty call sign without a
// message.
void ShowDvCallSign(std::string_view callSign, std::string_view suffix, const std::optional<std::string>& message);

void SetP25Emergency(bool on);
void EndP25Display();
// Only with P25-ID pop-ups on: the unit ID's name (or the ID), and with
// flag bit 1 the talkgroup's.
void ShowP25Ids(int32_t flags, int32_t talkgroup, int32_t unitId);
void ExpireCallTexts();

void UpdateEmergencyBlink();
void BlinkDigitalIndicator();
// The blink's on phase of an emergency call (A) or a break-in call (B).
bool IsDigitalBlinkA();
bool IsDigitalBlinkB();

// The checks of the priority and weather watches on MAIN.
void BeginDigitalCheck();
void EndDigitalCheck();
// The check found a signal: what was kept aside is dropped.
void DropDigitalCheck();
// A call-sign event ends what is kept of the D-STAR call; within 1 s of a
// check's end, one whose header is all blank brings the kept kind back and
// is taken over (true): the call simply goes on.
bool TakeDvHeader(bool allBlank);
// The same for a P25 ID event: within that second, the same flags,
// talkgroup and unit bring the kept emergency flag back (true).
bool TakeP25Call(int32_t flags, int32_t talkgroup, int32_t unitId);

// The command flush's poll: the call count, the texts' and the kept
// values' time-outs.
void PollCallIndications();
// Power-on and power-off: no call, no emergency, nothing kept aside.
void ResetCallIndications(int rx);

} // namespace engines
