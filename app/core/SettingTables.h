#pragma once

#include "app/core/SettingDesc.h"

#include <span>

namespace core {

// The three settings tables: the general rows, and the rows of each
// receiver's sys_s and scanset_s (the SUB table has the same rows with
// "status2" subkeys and its own scan-mode defaults).
inline constexpr int GeneralSettingCount = 56;
inline constexpr int ReceiverSettingCount = 86;

std::span<const SettingDesc> GeneralSettingTable();
std::span<const SettingDesc> MainSettingTable();
std::span<const SettingDesc> SubSettingTable();
std::span<const SettingDesc> ReceiverSettingTable(int rx);

// Rows that the store treats by name.
enum GeneralSettingRow {
    GsDiversity = 7,
    GsDual = 8,
    GsMain = 9,
    GsDtmfSub = 24,
    GsRemoteSub = 25,
    GsFirstDigital = 30,     // the D-STAR and P25 rows run to GsLastDigital
    GsLastDigital = 45,
    GsFirstModeStack = 47,   // seven filter rows, then two step rows
};

enum ReceiverSettingRow {
    RsFirstDigital = 15,     // P25Sql to DsqlCode
    RsLastDigital = 21,
    RsScanDv = 76,
    RsScanP25 = 77,
};

// Row n (0 to 85) of the MAIN (rx 0) or SUB (rx 1) table; nullptr for any
// other rx or n.
const SettingDesc* GetReceiverSettingDescriptor(int rx, int n);

// The mode-stack group (0 to 6) of a mode: LSB and USB 0, AM 1, CW 2, mode 4
// and FM 3, WFM 4, DV 5, P25 6; a mode outside 0 to 8 counts as FM.
int ModeStackOfMode(int mode);

// The default (not the current) filter of a mode's mode-stack group.
int GetDefaultFilterForMode(int mode);

} // namespace core
