#pragma once

#include "app/core/ModeAvailabilityServices.h"
#include "app/core/ReceiverTuningServices.h"

namespace core {

// The receiver logic as the settings store and the memory tables' mode
// fix-ups reach it.
class ReceiverLogicServices final : public ReceiverTuningServices, public ModeAvailabilityServices {
public:
    int IsOutOfRange(uint32_t frequency, int rx) const override;
    bool IsSubRangeBlocked(int rx) const override;
    void ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att) override;

    bool IsModeBlockedAbove1300(uint32_t frequency, int mode) const override;
    bool IsDvUnavailableOption(uint32_t frequency, int mode) const override;
    bool IsP25UnavailableRange(uint32_t frequency, int mode) const override;
    bool IsModeUnavailable(uint32_t frequency, int mode, int rx) const override;
};

} // namespace core
