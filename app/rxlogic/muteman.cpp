/*
 * Turns changes of a receiver's reason bits into mute commands over the link.
 */
#include "app/rxlogic/muteman.h"

#include "app/core/ChangeFlags.h"
#include "app/rxlogic/indRxFunc.h"

namespace rxlogic {

void muteman::SetReason(uint16_t bits, bool on)
{
    const uint16_t before = bits_;
    bits_ = on ? static_cast<uint16_t>(bits_ | bits) : static_cast<uint16_t>(bits_ & ~bits);
    if (bits_ == before)
        return;
    // Setting bit 1, setting bit 2, clearing 1 and clearing 2 calls OnChange only at the first and
    // last step.
    if (bits_ == 0)
        OnChange(false);
    else if (before == 0)
        OnChange(true);
}

void muteman::ClearReasons()
{
    bits_ = 0;
    OnChange(false);
}

void muteman::OnChange(bool on)
{
    CallRx<RxSlot::RsSendMute>(rx_, on ? 1 : 0);
    core::SetRefreshFlag();
}

} // namespace rxlogic
