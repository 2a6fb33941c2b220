/*
 * Looks up and applies the table that ties frequency ranges to modes. The lookup walks the table
 * forwards and stops at the first match, while the application walks it backwards and lets each
 * later write win, so the last entry applied is the one the lookup returns. Both use the same
 * match test and do nothing while the receiver's Auto is off.
 */
#include "app/rxlogic/AutoModeTable.h"

#include "app/core/BandMem.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"

namespace rxlogic {
namespace {

bool IsAutoModeMatch(const memory::autotable& entry, uint64_t frequency, int rx)
{
    return entry.Used && entry.FreqLow <= frequency && frequency <= entry.FreqHigh &&
           !IsModeUnavailable(frequency, entry.Mode, rx);
}

} // namespace

const memory::autotable* FindAutoModeEntry(uint64_t frequency, int rx)
{
    if (!core::Sys[rx].Auto)
        return nullptr;
    for (const memory::autotable& entry : memory::LiveTables.Auto) {
        if (IsAutoModeMatch(entry, frequency, rx))
            return &entry;
    }
    return nullptr;
}

void ApplyAutoModeTable(uint32_t frequency, int rx)
{
    core::sys_s& sys = core::Sys[rx];
    if (!sys.Auto)
        return;
    core::ram_rx_s& ram = core::Ram.rx[rx];
    bool matched = false;
    for (auto it = memory::LiveTables.Auto.rbegin(); it != memory::LiveTables.Auto.rend(); ++it) {
        const memory::autotable& entry = *it;
        if (!IsAutoModeMatch(entry, frequency, rx))
            continue;
        matched = true;
        if (entry.Mode != sys.Mode || entry.Filter != sys.Filter)
            ApplyModeAndFilter(rx, entry.Mode, entry.Filter, sys.Att);
        sys.Ts = entry.Ts;
        core::bandmem_s* band = CurrentBandMemory(rx);
        // The step size is written only for an entry that selects the user step. If entry 5 sets a
        // user step and entry 2 then sets a fixed one, entry 2 decides Ts but the size from entry
        // 5 stays stored.
        if (entry.Ts == UserStepIndex) {
            ram.UserTsHz = entry.UserTs;
            if (band)
                band->UserTs = entry.UserTs;
        }
        ram.DupOffsetHz = static_cast<int32_t>(entry.Offset);
        if (band)
            band->Offset = static_cast<int32_t>(entry.Offset);
    }
    if (core::bandmem_s* band = CurrentBandMemory(rx); matched && band) {
        band->Mode = sys.Mode;
        band->Filter = sys.Filter;
        band->Ts = sys.Ts;
    }
    if (ram.DuplexFreqInUse && IsModeUnavailable(ram.DuplexFreq, GetMode(rx), rx))
        UpdateDuplexFrequency(rx);
}

} // namespace rxlogic
