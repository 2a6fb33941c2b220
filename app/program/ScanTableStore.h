#pragma once

#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"

namespace program {

// At the program's end the tables of the scans go back to the settings:
// the skip areas always, the program-scan edges and the auto-mode table only
// when they were restored from there (or filled with defaults) in this run,
// each then marked as stored.
void SaveScanTables(const core::RegistryHelper& registry, const core::StartupRestoreFlags& restored);

// At start-up the tables of the scans come back from the settings: the skip
// areas always, the program-scan edges and the auto-mode table only when
// they were stored (each then marked as restored; the marks start clear). An
// entry reads its values only when it was in use; an entry whose edges lie
// outside 10 kHz..3,299,999,999 Hz (a missing edge among them) is left not
// in use, its other values kept. A value out of its range reads as its
// default.
void RestoreScanTables(const core::RegistryHelper& registry, core::StartupRestoreFlags& restored);

} // namespace program
