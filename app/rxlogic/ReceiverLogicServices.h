#pragma once

#include "app/core/ModeAvailabilityServices.h"
#include "app/core/ReceiverTuningServices.h"
#include "app/memory/BandPlanLookup.h"

namespace rxlogic {

// The receiver logic as the settings store, the memory tables' mode
// fix-ups and the memory records' band plan questions reach it.
class ReceiverLogicServices final : public core::ReceiverTuningServices,
                                    public core::ModeAvailabilityServices,
                                    public memory::BandPlanLookup {
public:
    // Both the settings store's and the band plan's question.
    int IsOutOfRange(uint32_t frequency, int rx) const override;
    int GetBandIndex(uint32_t frequency, int rx) const override;
    bool IsSubRangeBlocked(int rx) const override;
    void ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att) override;

    bool IsModeBlockedAbove1300(uint32_t frequency, int mode) const override;
    bool IsDvUnavailableOption(uint32_t frequency, int mode) const override;
    bool IsP25UnavailableRange(uint32_t frequency, int mode) const override;
    bool IsModeUnavailable(uint32_t frequency, int mode, int rx) const override;
};

} // namespace rxlogic
