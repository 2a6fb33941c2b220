#pragma once

#include "app/core/MemoryListServices.h"
#include "app/core/ReceiverTuningServices.h"

#include <cstdint>

namespace core {

// The start-up restore's marks that the program-scan and auto-mode tables
// were read from the registry; a table not marked gets its defaults at the
// next power-on, which then marks it.
struct StartupRestoreFlags {
    uint8_t programScanRestored = 0;
    uint8_t autoModeRestored = 0;
};

// What applying the region defaults reaches outside the settings store.
struct RegionDefaultsContext {
    MemoryListServices& lists;
    ReceiverTuningServices& tuning;
    StartupRestoreFlags& restored;
    // The tuner's band-plan flag that power-on derives from the receiver's
    // matrix byte; it chooses the long auto-mode list.
    bool bandPlanFlag;
};

// At every power-on, once the receiver's region variant is known (0 to 14;
// anything else is an internal fault, the caller derives it from a table):
// fills the tables the start-up restore did not read, rebuilds both band
// memories when the region changed (or was never known), validates each
// receiver's tuning, mode and filter, the band memories, the mode stacks and
// the auto-mode table, and sets the send flag.
void ApplyRegionDefaults(int region, const RegionDefaultsContext& context);

// Fills the auto-mode table: for region 0 the long list (band-plan flag 1) or
// the short one, then the remaining entries not in use; for other regions no
// entry is in use.
void SetDefaultAutoModeTable(int region, bool bandPlanFlag, MemoryListServices& lists);

} // namespace core
