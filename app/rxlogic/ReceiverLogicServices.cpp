#include "app/rxlogic/ReceiverLogicServices.h"

#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverSetters.h"

namespace core {

int ReceiverLogicServices::IsOutOfRange(uint32_t frequency, int rx) const
{
    return core::IsOutOfRange(frequency, rx);
}

int ReceiverLogicServices::GetBandIndex(uint32_t frequency, int rx) const
{
    return core::GetBandIndex(frequency, rx);
}

bool ReceiverLogicServices::IsSubRangeBlocked(int rx) const
{
    return core::IsSubRangeBlocked(rx);
}

void ReceiverLogicServices::ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att)
{
    core::ApplyModeAndFilter(rx, mode, filter, att);
}

bool ReceiverLogicServices::IsModeBlockedAbove1300(uint32_t frequency, int mode) const
{
    return core::IsModeBlockedAbove1300(frequency, mode);
}

bool ReceiverLogicServices::IsDvUnavailableOption(uint32_t frequency, int mode) const
{
    return core::IsDvUnavailableOption(frequency, mode);
}

bool ReceiverLogicServices::IsP25UnavailableRange(uint32_t frequency, int mode) const
{
    return core::IsP25UnavailableRange(frequency, mode);
}

bool ReceiverLogicServices::IsModeUnavailable(uint32_t frequency, int mode, int rx) const
{
    return core::IsModeUnavailable(frequency, mode, rx);
}

} // namespace core
