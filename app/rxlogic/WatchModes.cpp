/*
 * Switches the dual-receiver model between dual watch, single watch and diversity, and tells which
 * of them holds. Diversity and Dual are separate flags in core::Common, and diversity is active
 * only while Dual is 0. Switching diversity on therefore goes through SetSingleWatch, which closes
 * the SUB receiver's windows and stops its engines.
 */
#include "app/rxlogic/WatchModes.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WindowHooks.h"

namespace rxlogic {
namespace {

constexpr uint32_t DiversityLowest = 50000000;
constexpr uint32_t DiversityHighest = 1300000000;

// The SUB receiver's windows close with its watch.
void CloseSubWindows()
{
    WindowHooks& windows = Windows();
    Dialogs().HideScanSettingsFor(core::RxSub);
    windows.HideSubDtmfWindow();
    if (windows.IsRecording(core::RxSub))
        windows.StopRecording(core::RxSub);
}

// The SUB receiver's engines and indications end with its watch; an enabled
// weather-alert watch waits for the next dual watch.
void StopSubEngines(bool single)
{
    // Also runs when dual watch is switched on, then with single false; only SuspendWxWatch is
    // told the direction.
    EngineHooks& engines = Engines();
    engines.SetPrioChannelView(core::RxSub, false);
    engines.LeaveWxChannel(core::RxSub);
    if (engines.ScanKind(core::RxSub) != ScanNone || engines.PrioState(core::RxSub) != PrioOff)
        engines.StopScan(core::RxSub);
    if (engines.IsWxWatchEnabled(core::RxSub))
        engines.SuspendWxWatch(core::RxSub, single);
    engines.ClearPocketBeep(core::RxSub);
}

} // namespace

void SetSingleWatch(bool on)
{
    const uint8_t dual = on ? 0 : 1;
    if (!core::IsDualModel() || core::Common.Dual == dual)
        return;
    Windows().RedrawWatchKeys();
    CloseSubWindows();
    // Digits being typed for SUB are dropped. This has to come before SetOperatingReceiver, which
    // overwrites the Common.Main tested here.
    if (IsTenKeyEntryOpen() && core::Common.Main != 1)
        ClearTenKeyDigits();
    Windows().SetOperatingReceiver(1);
    core::Common.Dual = dual;
    core::Common.DualPref = dual;
    StopSubEngines(on);
    Windows().UpdateAudioControls();
    core::SetRefreshFlag();
    core::SetSendFlag();
}

void SetDiversity(bool on)
{
    // Compares with the effective state, not the bare flag: with Diversity 1 and Dual 1,
    // SetDiversity(true) still goes on and forces single watch.
    if (IsDiversityActive() == on)
        return;
    core::Common.Diversity = on ? 1 : 0;
    if (on)
        SetSingleWatch(true);
    core::SetRefreshFlag();
    core::SetSendFlag();
}

bool IsDiversityActive()
{
    return core::IsDualModel() && core::Common.Diversity && !core::Common.Dual;
}

bool IsDiversityDualWatch()
{
    return core::IsDualModel() && core::Common.Diversity && core::Common.Dual;
}

bool IsDiversityEffective()
{
    // The heard frequency decides, so a duplex frequency in use can take MAIN into or out of the
    // range. Both limits belong to the range.
    const uint32_t heard = HeardFrequency(core::RxMain);
    const int32_t mode = GetMode(core::RxMain);
    return core::Ram.DiversityStatus != 0 && IsDiversityActive() && heard >= DiversityLowest &&
           heard <= DiversityHighest && (mode == ModeFm || mode == ModeDv || mode == ModeP25);
}

bool IsSubWatchOn()
{
    return core::IsDualModel() && core::Common.Dual;
}

void SetCloneBusy(bool on)
{
    core::Ram.CloneBusy = on ? 1 : 0;
    Windows().SetWindowsEnabled(!on);
}

} // namespace rxlogic
