/*
 * Keeps three separate sets of reason bits for each receiver, for muting, the zeroed S-meter and
 * the hidden busy lamp, and routes each call to the manager of that set and receiver. The receiver
 * number indexes the arrays unchecked, so callers must pass a valid one.
 */
#include "app/rxlogic/ReasonManagers.h"

#include "app/core/StateSizes.h"
#include "app/rxlogic/muteman.h"
#include "app/rxlogic/shideman.h"

namespace rxlogic {
namespace {

// The entries stand in the order of the receiver numbers, because rx is used directly as the
// index.
muteman MuteManager[core::ReceiverCount] = {muteman(core::RxMain), muteman(core::RxSub)};
shideman SmeterHideManager[core::ReceiverCount] = {shideman(core::RxMain), shideman(core::RxSub)};
shideman BusyHideManager[core::ReceiverCount] = {shideman(core::RxMain), shideman(core::RxSub)};

template <typename Manager>
void ClearAll(Manager (&managers)[core::ReceiverCount])
{
    for (Manager& manager : managers)
        manager.ClearReasons();
}

} // namespace

void SetMuteReason(uint16_t bits, bool on, int rx)
{
    MuteManager[rx].SetReason(bits, on);
}

void SetSmeterHideReason(uint16_t bits, bool on, int rx)
{
    SmeterHideManager[rx].SetReason(bits, on);
}

void SetBusyHideReason(uint16_t bits, bool on, int rx)
{
    BusyHideManager[rx].SetReason(bits, on);
}

// Sets the bits in two independent managers, so both must also be released.
void SetMuteAndBusyHideReason(uint16_t bits, bool on, int rx)
{
    SetMuteReason(bits, on, rx);
    SetBusyHideReason(bits, on, rx);
}

uint16_t GetMuteReason(int rx)
{
    return MuteManager[rx].GetReason();
}

uint16_t GetSmeterHideReason(int rx)
{
    return SmeterHideManager[rx].GetReason();
}

uint16_t GetBusyHideReason(int rx)
{
    return BusyHideManager[rx].GetReason();
}

void ClearMuteReasons()
{
    ClearAll(MuteManager);
}

void ClearSmeterHideReasons()
{
    ClearAll(SmeterHideManager);
}

void ClearBusyHideReasons()
{
    ClearAll(BusyHideManager);
}

} // namespace rxlogic
