#pragma once

#include "app/core/ModeAvailabilityServices.h"

#include <cstdint>

namespace memory {

// The mode and filter corrections that validation, the sheets, the clone
// editor and the settings store share. Modes and filters are numbered as in
// LiveTables.h.

// The receiver logic's mode checks that the two mode fix-ups consult. The
// program installs them at start-up; nullptr removes them. A mode fix-up with
// none installed is an internal fault.
void InstallModeAvailability(const core::ModeAvailabilityServices* services);
// The installed checks; none installed is an internal fault.
const core::ModeAvailabilityServices& ModeAvailability();

// A mode usable at the frequency on any receiver: when the region plan blocks
// the mode above 1,300 MHz, or it is DV or P25 without its option or outside
// the option's ranges, LSB, USB and CW become AM and DV and P25 become FM.
// Any other mode is returned as it is, usable or not.
int FixModeForFrequency(uint32_t frequency, int mode);

// The same replacements, by the receiver's own mode availability.
int FixModeForReceiver(uint32_t frequency, int mode, int rx);

// The filter the mode allows in place of the one asked for (mode 0..8,
// filter 0..5); a pair outside that table keeps its filter.
int FixFilterForMode(int mode, int filter);

} // namespace memory
