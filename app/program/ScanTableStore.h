#pragma once

#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"

namespace program {

// At the program's end the tables of the scans go back to the settings:
// the skip areas always, the program-scan edges and the auto-mode table only
// when they were restored from there (or filled with defaults) in this run,
// each then marked as stored.
void SaveScanTables(const core::RegistryHelper& registry, const core::StartupRestoreFlags& restored);

} // namespace program
