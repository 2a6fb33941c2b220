/*
 * Keeps each receiver's frequency, tuning step and duplex settings in core::Sys and core::Ram, and
 * copies step, duplex and offset choices into the current band memory when there is one. Retuning
 * goes through SetFrequency, which checks the range, finds the band, loads that band's memory and
 * then works out the duplex frequency again. SetFrequencyAuto adds the auto-mode table and the AFC
 * to it, and StepFrequency feeds it from the dial. Changes are announced through the refresh and
 * send flags.
 */
#include "app/rxlogic/Tuning.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/AutoModeTable.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/DialStep.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"

#include <algorithm>
#include <limits>

namespace rxlogic {
namespace {

constexpr int DuplexDirections = 3;     // off, minus, plus
constexpr uint32_t UserStepLimit = 9999999;

void ChangeStep(int index, int rx)
{
    core::Sys[rx].Ts = index;
    if (core::bandmem_s* band = CurrentBandMemory(rx))
        band->Ts = index;
    core::Ram.rx[rx].SnapToStepGrid = 1;
    // The step setters all end in this function, so choosing a step, even the one already set,
    // switches the receiver's auto mode off.
    core::Sys[rx].Auto = 0;
    core::SetRefreshFlag();
}

// The duplex frequency, or the receiver's own frequency where the offset
// would leave the 32-bit range, the band plan or the mode's reach.
uint32_t DuplexFrequency(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    const int64_t offset = core::Ram.rx[rx].DupOffsetHz;
    // Worked out in 64 bits so that the next check can see a result outside the 32-bit range:
    // 100000 Hz minus an offset of 600000 gives -500000, not a large wrapped frequency.
    const int64_t g = sys.Dup == DupMinus ? int64_t{sys.Freq} - offset : int64_t{sys.Freq} + offset;
    if (g < 0 || g > std::numeric_limits<uint32_t>::max())
        return sys.Freq;
    const uint64_t duplex = static_cast<uint64_t>(g);
    if (IsOutOfRange(duplex, rx) != 0 || IsModeUnavailable(duplex, GetMode(rx), rx))
        return sys.Freq;
    return static_cast<uint32_t>(g);
}

} // namespace

uint32_t HeardFrequency(int rx)
{
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    return ram.DuplexFreqInUse ? ram.DuplexFreq : core::Sys[rx].Freq;
}

bool SetFrequency(uint32_t frequency, int rx)
{
    if (IsOutOfRange(frequency, rx) != 0)
        return false;
    core::sys_s& sys = core::Sys[rx];
    core::ram_rx_s& ram = core::Ram.rx[rx];
    sys.Freq = frequency;
    sys.Band = GetBandIndex(frequency, rx);
    if (core::bandmem_s* band = CurrentBandMemory(rx)) {
        // Mode and filter come from the band memory, while the attenuator handed over is the
        // receiver's present one.
        ApplyModeAndFilter(rx, band->Mode, band->Filter, sys.Att);
        sys.Ts = band->Ts;
        ram.UserTsHz = band->UserTs;
        sys.Dup = band->Dup;
        ram.DupOffsetHz = band->Offset;
        band->Freq = frequency;
    }
    // Must follow the block above, because the duplex frequency depends on the direction, offset
    // and mode just loaded.
    UpdateDuplexFrequency(rx);
    core::SetRefreshFlag();
    core::SetSendFlag();
    return true;
}

bool SetFrequencyAuto(uint32_t frequency, int rx)
{
    if (!SetFrequency(frequency, rx))
        return false;
    // Needed here because SetFrequency stores the new frequency before UpdateDuplexFrequency takes
    // its "before" value, so a plain retune does not show up there as a change.
    ClearDigitalCallMark(rx);
    ApplyAutoModeTable(frequency, rx);
    Engines().RecenterAfc(rx);
    return true;
}

void StepFrequency(int rx, bool up)
{
    if (Engines().ScanKind(rx) != ScanNone) {
        Engines().SetScanDirection(rx, !up);
        return;
    }
    // The AFC is released before the step is computed, and SetFrequencyAuto recentres it after a
    // successful retune. A step that lands out of range leaves the frequency as it was.
    Engines().ReleaseAfc(rx);
    SetFrequencyAuto(ComputeDialStep(rx, up), rx);
}

bool UpdateDuplexFrequency(int rx)
{
    core::ram_rx_s& ram = core::Ram.rx[rx];
    const uint32_t heardBefore = HeardFrequency(rx);
    if (ram.MonitorOn == 1 && core::Sys[rx].Dup != 0) {
        ram.DuplexFreq = DuplexFrequency(rx);
        // Set even when DuplexFrequency fell back to the receiver's own frequency; the comparison
        // below then finds nothing new to send.
        ram.DuplexFreqInUse = 1;
    } else {
        ram.DuplexFreqInUse = 0;
    }
    // With 145600000 Hz, direction minus and an offset of 600000, switching the monitor on moves
    // the heard frequency to 145000000, so the call mark is cleared and a send requested.
    if (HeardFrequency(rx) != heardBefore) {
        ClearDigitalCallMark(rx);
        core::SetSendFlag();
    }
    return ram.DuplexFreqInUse != 0;
}

uint8_t OpDup(int rx)
{
    core::sys_s& sys = core::Sys[rx];
    if (sys.Freq == 0)
        return 2;
    sys.Dup = (sys.Dup + 1) % DuplexDirections;
    if (core::bandmem_s* band = CurrentBandMemory(rx))
        band->Dup = sys.Dup;
    UpdateDuplexFrequency(rx);
    core::SetRefreshFlag();
    return 1;
}

int32_t GetTuningStep(int rx)
{
    return core::Sys[rx].Ts;
}

void SetTuningStep(int index, int rx)
{
    TuningStepAt(index);
    ChangeStep(index, rx);
}

void TuningStepUp(int rx)
{
    // Stops at UserStepIndex, the highest index, instead of wrapping round to 0.
    ChangeStep(std::min(core::Sys[rx].Ts + 1, UserStepIndex), rx);
}

void TuningStepDown(int rx)
{
    ChangeStep(std::max(core::Sys[rx].Ts - 1, 0), rx);
}

uint8_t SetUserTuningStep(uint32_t hz, int rx)
{
    if (hz == 0 || hz > UserStepLimit)
        return 2;
    // The value is stored before ChangeStep selects the user step, so the index never points at an
    // older value.
    core::Ram.rx[rx].UserTsHz = static_cast<int32_t>(hz);
    if (core::bandmem_s* band = CurrentBandMemory(rx))
        band->UserTs = static_cast<int32_t>(hz);
    ChangeStep(UserStepIndex, rx);
    return 1;
}

void SetDuplexOffset(int32_t hz, int rx)
{
    core::Ram.rx[rx].DupOffsetHz = hz;
    if (core::bandmem_s* band = CurrentBandMemory(rx))
        band->Offset = hz;
    core::Sys[rx].Auto = 0;
    core::SetRefreshFlag();
}

uint32_t GetTuningStepHz(int rx)
{
    const core::bandmem_s* band = CurrentBandMemory(rx);
    if (!band)
        return 0;
    // The user step has its value in the band memory; the other indexes are looked up in the step
    // table.
    if (band->Ts == UserStepIndex)
        return static_cast<uint32_t>(band->UserTs);
    return TuningStepAt(band->Ts).hz;
}

void ClearDigitalCallMark(int rx)
{
    if (rx != core::RxMain)
        return;
    Engines().EndDvCallDisplay();
    Engines().EndP25Display();
}

} // namespace rxlogic
