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

namespace core {
namespace {

constexpr uint32_t DiversityLowest = 50000000;
constexpr uint32_t DiversityHighest = 1300000000;

// The SUB receiver's windows close with its watch.
void CloseSubWindows()
{
    WindowHooks& windows = Windows();
    Dialogs().HideScanSettingsFor(RxSub);
    windows.HideSubDtmfWindow();
    if (windows.IsRecording(RxSub))
        windows.StopRecording(RxSub);
}

// The SUB receiver's engines and indications end with its watch; an enabled
// weather-alert watch waits for the next dual watch.
void StopSubEngines(bool single)
{
    EngineHooks& engines = Engines();
    engines.SetPrioChannelView(RxSub, false);
    engines.LeaveWxChannel(RxSub);
    if (engines.ScanKind(RxSub) != ScanNone || engines.PrioState(RxSub) != PrioOff)
        engines.StopScan(RxSub);
    if (engines.IsWxWatchEnabled(RxSub))
        engines.SuspendWxWatch(RxSub, single);
    engines.ClearPocketBeep(RxSub);
}

} // namespace

void SetSingleWatch(bool on)
{
    const uint8_t dual = on ? 0 : 1;
    if (!IsDualModel() || Common.Dual == dual)
        return;
    Windows().RedrawWatchKeys();
    CloseSubWindows();
    if (IsTenKeyEntryOpen() && Common.Main != 1)
        ClearTenKeyDigits();
    Windows().SetOperatingReceiver(1);
    Common.Dual = dual;
    Common.DualPref = dual;
    StopSubEngines(on);
    Windows().UpdateAudioControls();
    SetRefreshFlag();
    SetSendFlag();
}

void SetDiversity(bool on)
{
    if (IsDiversityActive() == on)
        return;
    Common.Diversity = on ? 1 : 0;
    if (on)
        SetSingleWatch(true);
    SetRefreshFlag();
    SetSendFlag();
}

bool IsDiversityActive()
{
    return IsDualModel() && Common.Diversity && !Common.Dual;
}

bool IsDiversityDualWatch()
{
    return IsDualModel() && Common.Diversity && Common.Dual;
}

bool IsDiversityEffective()
{
    const uint32_t heard = HeardFrequency(RxMain);
    const int32_t mode = GetMode(RxMain);
    return Ram.DiversityStatus != 0 && IsDiversityActive() && heard >= DiversityLowest &&
           heard <= DiversityHighest && (mode == ModeFm || mode == ModeDv || mode == ModeP25);
}

bool IsSubWatchOn()
{
    return IsDualModel() && Common.Dual;
}

void SetCloneBusy(bool on)
{
    Ram.CloneBusy = on ? 1 : 0;
    Windows().SetWindowsEnabled(!on);
}

} // namespace core
