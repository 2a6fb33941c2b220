#pragma once

#include <cstdint>

namespace core {

// The operating state of the receivers: global records that live for the
// whole run, one header each (Sys.h, BandMem.h, Common.h, ScanSet.h,
// ScopeSet.h, Dtmf.h, DspSet.h, Setting.h, Ram.h). Per-receiver records are
// arrays of two, index 0 MAIN and 1 SUB; the single-receiver model operates
// only MAIN but loads and keeps both. The records start at zero, the settings
// store fills the stored fields, and the receiver logic, engines and panels
// change them directly, setting the send and refresh flags (ChangeFlags.h)
// for what must reach the receiver or the screen. Ranges and defaults of the
// stored fields are in the settings tables.

inline constexpr int ReceiverCount = 2;
inline constexpr int RxMain = 0;
inline constexpr int RxSub = 1;
inline constexpr int MemoryBankCount = 26;
inline constexpr int BandCount = 12;

// Modes: LSB 0, USB 1, AM 2, CW 3, FM 5, WFM 6, DV 7, P25 8 (4 names none).
// Filters: 2.8k 0, 6k 1, 15k 2, 50k 3, 230k 4.

} // namespace core
