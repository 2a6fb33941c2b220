/*
 * Copies a receiver's tuning aside and puts it back in two calls, RestoreChannel first, then
 * Finish, which gives up the saved state.
 */
#include "app/engines/SavedTuning.h"

#include "app/core/Sys.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/MemoryChannelTransfer.h"
#include "app/rxlogic/ReceiverSetters.h"

namespace engines {

void SavedTuning::Save(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    bank_ = sys.Bank;
    // A negative channel would make IsSaved report that nothing is saved, so it is kept as 0.
    ch_ = sys.Ch < 0 ? 0 : sys.Ch;
    rxlogic::ChannelFromReceiver(rx, record_);
    if (record_.Freq == 0)
        record_.Used = 0;
    centre_ = rxlogic::Engines().AfcCentre(rx);
    vsc_ = sys.Vsc;
}

void SavedTuning::RestoreChannel(int rx) const
{
    rxlogic::SetBankChannel(rx, bank_, ch_);
    rxlogic::LoadChannel(rx, record_);
    rxlogic::Engines().SetAfcCentre(centre_, rx);
}

void SavedTuning::Finish(int rx)
{
    ch_ = -1;
    if (core::Sys[rx].Vsc != vsc_)
        rxlogic::ToggleVsc(rx);
}

} // namespace engines
