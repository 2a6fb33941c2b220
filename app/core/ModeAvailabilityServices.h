#pragma once

#include <cstdint>

namespace core {

// The band-plan and option checks that decide whether a mode can be used at
// a frequency. The receiver logic implements them; the memory tables' mode
// fix-ups consult them. Modes are 0..8 as in sys_s.
class ModeAvailabilityServices {
public:
    virtual ~ModeAvailabilityServices() = default;

    // The region plan restricts modes, the frequency is above 1,300,000,000 Hz
    // and the plan blocks the mode there.
    virtual bool IsModeBlockedAbove1300(uint32_t frequency, int mode) const = 0;
    // Mode DV on the single-receiver model or without the D-STAR option.
    virtual bool IsDvUnavailableOption(uint32_t frequency, int mode) const = 0;
    // Mode P25 without the dual-receiver model's P25 option, or outside the
    // region's P25 ranges; false for every other mode.
    virtual bool IsP25UnavailableRange(uint32_t frequency, int mode) const = 0;
    // The mode cannot be used at the frequency on that receiver (0 MAIN, 1 SUB).
    virtual bool IsModeUnavailable(uint32_t frequency, int mode, int rx) const = 0;
};

} // namespace core
