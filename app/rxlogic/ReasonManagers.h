#pragma once

#include <cstdint>

namespace rxlogic {

// The reasons for which engines mute a receiver, show its S-meter as zero
// or hide its busy lamp, one bit per owner.
inline constexpr uint16_t ReasonScopeSweep = 1;      // band scope sweeping (MAIN)
inline constexpr uint16_t ReasonMcmMeasure = 2;      // multi-channel monitor measuring
inline constexpr uint16_t ReasonScanStep = 4;        // scan stepping, priority sampling
inline constexpr uint16_t ReasonPrioSwitch = 8;      // priority watch switching channels
inline constexpr uint16_t ReasonHold = 16;           // monitor on hold, weather alert listening, scan
inline constexpr uint16_t ReasonAfterAlert = 32;     // weather alert ended

void SetMuteReason(uint16_t bits, bool on, int rx);
void SetSmeterHideReason(uint16_t bits, bool on, int rx);
void SetBusyHideReason(uint16_t bits, bool on, int rx);
void SetMuteAndBusyHideReason(uint16_t bits, bool on, int rx);

uint16_t GetMuteReason(int rx);
uint16_t GetSmeterHideReason(int rx);
uint16_t GetBusyHideReason(int rx);

// Both receivers: every reason cleared and the effect switched off, whether
// a reason was set or not (power-off).
void ClearMuteReasons();
void ClearSmeterHideReasons();
void ClearBusyHideReasons();

} // namespace rxlogic
