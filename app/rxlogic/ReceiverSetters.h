#pragma once

#include <cstdint>

namespace memory {
struct memchtable;
}

namespace rxlogic {

// The setters change one receiver setting the way every caller needs it:
// a mode with the filter (and on MAIN the step) it last had, a filter within
// what the mode allows, tone squelch and the cancellers, the digital
// squelches. They set the send flag, and the refresh flag where the display
// changes; nothing is sent directly.

// Items 0 to 7 select LSB, USB, CW, AM, WFM, FM, DV, P25; AutoModeItem
// toggles auto mode.
inline constexpr int AutoModeItem = 8;
void SelectModeByKey(int item, int rx);
// 2 when the mode cannot be used at the receiver's frequency or at the one
// it hears, else 1. Mode 1 stands for the SSB key: USB from LSB, LSB from
// USB, from any other mode USB at 10 MHz and above, LSB below.
uint8_t SelectMode(int32_t mode, int rx);
void ApplyMode(int32_t mode, int rx);
// Keeps auto mode; SUB turns LSB, USB and CW into AM while it runs.
void ApplyModeAndFilter(int rx, int32_t mode, int32_t filter, uint8_t att);
uint8_t ToggleAutoMode(int rx);

uint8_t StepFilter(bool up, int rx);
void SetFilter(int32_t filter, int rx);

// toggle 1 switches the function, toggle 0 switches it on.
void SetTsql(int rx, int toggle);
void SetDtcs(int rx, int toggle);
void SetMsk(int rx, int toggle);
void SetTrain(int rx, int toggle);
void ToggleVsc(int rx);
void ClearTone(int rx);
void ReapplyToneSettings();
void ApplyChannelTone(int rx, const memory::memchtable& channel);
void CloseToneDialogs(int rx);

void SetDvSquelch(int rx, int32_t value);
void SetP25Squelch(int rx, int32_t value);

// The MAIN receiver's forced power of the digital options while an engine
// scans: P25's is on in P25 mode, and both are off while nothing scans.
inline constexpr int ForcedPowerDstar = 0;
inline constexpr int ForcedPowerP25 = 1;
void UpdateOptionPower();

} // namespace rxlogic
