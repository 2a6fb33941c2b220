/*
 * Puts the global state shared by the digital tests back to its defaults, so that no test depends
 * on an earlier one.
 */
#include "DigitalFixture.h"

#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"

namespace digital_testing {

void ResetDigitalState()
{
    core::Sys[core::RxMain] = {};
    core::Ram = {};
    // Set after core::Ram is cleared, which would wipe it.
    core::Ram.DecimalSeparator = '.';
    core::Ram.ListSeparator = ',';
    core::Setting = {};
    memory::LiveTables = {};
}

} // namespace digital_testing
