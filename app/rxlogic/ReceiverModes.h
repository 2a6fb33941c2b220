#pragma once

#include <cstdint>

namespace rxlogic {

// The modes of sys_s (there is no mode 4) and the filters.
inline constexpr int32_t ModeLsb = 0;
inline constexpr int32_t ModeUsb = 1;
inline constexpr int32_t ModeAm = 2;
inline constexpr int32_t ModeCw = 3;
inline constexpr int32_t ModeNone = 4;
inline constexpr int32_t ModeFm = 5;
inline constexpr int32_t ModeWfm = 6;
inline constexpr int32_t ModeDv = 7;
inline constexpr int32_t ModeP25 = 8;
inline constexpr int ModeCount = 9;

inline constexpr int32_t Filter2k8 = 0;
inline constexpr int32_t Filter6k = 1;
inline constexpr int32_t Filter15k = 2;
inline constexpr int32_t Filter50k = 3;
inline constexpr int32_t Filter230k = 4;
inline constexpr int FilterCount = 5;

// The Tone field: bits 0-1 the kind, bit 2 the reverse action.
inline constexpr int32_t ToneKindMask = 3;
inline constexpr int32_t ToneOff = 0;
inline constexpr int32_t ToneTsql = 1;
inline constexpr int32_t ToneDtcs = 2;
inline constexpr int32_t ToneReverse = 4;

// The duplex direction of sys_s, of a channel and of the display.
inline constexpr int32_t DupOff = 0;
inline constexpr int32_t DupMinus = 1;
inline constexpr int32_t DupPlus = 2;

} // namespace rxlogic
