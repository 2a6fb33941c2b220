/*
 * Adapts the free functions of the receiver logic to the virtual interfaces its clients hold. It
 * keeps no state; each method passes its arguments on to the free function of the same name.
 */
#include "app/rxlogic/ReceiverLogicServices.h"

#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverSetters.h"

namespace rxlogic {

int ReceiverLogicServices::IsOutOfRange(uint32_t frequency, int rx) const
{
    // The namespace qualifier is needed here and below: the bare name would find this member first
    // and recurse without end.
    return rxlogic::IsOutOfRange(frequency, rx);
}

int ReceiverLogicServices::GetBandIndex(uint32_t frequency, int rx) const
{
    return rxlogic::GetBandIndex(frequency, rx);
}

bool ReceiverLogicServices::IsSubRangeBlocked(int rx) const
{
    return rxlogic::IsSubRangeBlocked(rx);
}

void ReceiverLogicServices::ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att)
{
    // On a running SUB, LSB, USB and CW end up as AM.
    rxlogic::ApplyModeAndFilter(rx, mode, filter, att);
}

bool ReceiverLogicServices::IsModeBlockedAbove1300(uint32_t frequency, int mode) const
{
    return rxlogic::IsModeBlockedAbove1300(frequency, mode);
}

bool ReceiverLogicServices::IsDvUnavailableOption(uint32_t frequency, int mode) const
{
    return rxlogic::IsDvUnavailableOption(frequency, mode);
}

bool ReceiverLogicServices::IsP25UnavailableRange(uint32_t frequency, int mode) const
{
    return rxlogic::IsP25UnavailableRange(frequency, mode);
}

bool ReceiverLogicServices::IsModeUnavailable(uint32_t frequency, int mode, int rx) const
{
    return rxlogic::IsModeUnavailable(frequency, mode, rx);
}

} // namespace rxlogic
