#pragma once

#include "app/core/SettingDesc.h"
#include "app/memory/LiveTables.h"

#include <cstdint>

namespace memory {

// Brings records read from a file or converted from a clone image into a
// valid state. Validation never fails: each bad value becomes its default or
// a safe value, and the caller learns how many records changed. A record
// counts at most once: as read-as-blank when a value that makes it
// meaningless (a frequency or mode out of range) replaced it with the blank
// record of BlankTemplate, else as corrected when any field changed. The
// tallies are added to, so one tally can gather a whole file.
// BlankTemplate must be filled before the first validation, and the mode
// fix-ups need their availability checks installed (ModeFixups.h).
struct ValidationTally {
    int blank = 0;
    int corrected = 0;

    bool operator==(const ValidationTally&) const = default;
};

// The value when it lies in the descriptor's range (compared unsigned,
// bounds included); else the descriptor's default, and the counter goes up.
// A text descriptor gives 0 and counts nothing.
uint32_t ClampToDescriptor(const core::SettingDesc& descriptor, uint32_t value, int& counter);

void ValidateMemCh(memchtable& channel, ValidationTally& tally);
void ValidateProgScan(scantable& entry, ValidationTally& tally);
void ValidateSkip(skiptable& entry, ValidationTally& tally);
void ValidateAutoMode(autotable& entry, ValidationTally& tally);

// The 100 channels of one memory bank.
void ValidateMemBank(cmap_eepPc& tables, int bank, ValidationTally& tally);
// Every memory bank, then each bank's name (each changed name counts as
// corrected) and active channel (outside 0..99 becomes 0, not counted).
void ValidateMemBanks(cmap_eepPc& tables, ValidationTally& tally);
// The 25 channels of one monitor bank; monitor channels carry neither a
// select mark nor a skip, so both are cleared without a count.
void ValidateMcmBank(cmap_eepPc& tables, int bank, ValidationTally& tally);
// Every monitor bank, its name and active channel (outside 0..24 becomes 0).
void ValidateMcmBanks(cmap_eepPc& tables, ValidationTally& tally);
void ValidateProgScanTable(cmap_eepPc& tables, ValidationTally& tally);
void ValidateSkipTable(cmap_eepPc& tables, ValidationTally& tally);
void ValidateAutoModeTable(cmap_eepPc& tables, ValidationTally& tally);
// Every unit ID (1..9999999, default 1) and talkgroup ID (0..65535,
// default 0), in use or not; each corrected ID adds one. Names stay.
void ValidateP25IdLists(cmap_eepPc& tables, int& corrected);
// Whether the ID lies in the range of a unit ID or of a talkgroup ID.
bool IsP25IdInRange(int32_t id, bool talkgroup);

} // namespace memory
