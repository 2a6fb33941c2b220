#include "app/panels/ScopeOperations.h"

#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/panels/PanelOperations.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/Tuning.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"
#include "app/scope/ScopeView.h"

namespace panels {

namespace {

using core::RxMain;

constexpr int32_t SaveBlinkCount = 3;

bool IsRunning()
{
    return core::Ram.ScopeKind != scope::ScopeKindOff;
}

uint8_t StepSpanOrTime(bool up)
{
    if (!IsRunning())
        return core::ResultRefused;
    return scope::StepScopeSpanOrTime(core::ScopeSet.Mode == scope::ScopeModeTime, up);
}

// Another engine holds MAIN: a scan, the priority watch (other than on its
// way back to the VFO), the weather channel, or the multi-channel monitor.
bool IsMainHeld()
{
    core::EngineHooks& engines = core::Engines();
    const int prio = engines.PrioState(RxMain);
    const bool scanOrWatch = engines.ScanKind(RxMain) != core::ScanNone || prio != core::PrioOff ||
                             engines.IsParkedOnWx(RxMain);
    return (scanOrWatch && prio != core::PrioWatching) || engines.McmState() != core::McmOff ||
           engines.WxState(RxMain) == core::WxAlertActive;
}

uint8_t TuneMainTo(uint32_t frequency)
{
    core::EngineHooks& engines = core::Engines();
    if (engines.PrioState(RxMain) == core::PrioWatching)
        engines.ReturnPrioToVfo(RxMain);
    const int wx = engines.WxState(RxMain);
    if (wx == core::WxWatching || wx == core::WxChecking)
        engines.EndWxAlert(RxMain);
    if (IsMainHeld()) {
        StopScansOfReceiver(RxMain);
        CancelWatches(RxMain);
        return core::ResultRefused;
    }
    if (core::IsTenKeyEntryOpen()) {
        core::CancelTenKeyEntry();
        return core::ResultRefused;
    }
    if (core::IsOutOfRange(frequency, RxMain))
        return core::ResultRefused;
    if (core::Ram.rx[RxMain].DuplexFreqInUse == 1)
        core::Ram.rx[RxMain].MonitorOn = 0;
    core::SetFrequency(RxMain, frequency);
    engines.EndDvCallDisplay();
    engines.RecenterAfc(RxMain);
    engines.ClearPocketBeep(RxMain);
    return core::ResultAccepted;
}

} // namespace

uint8_t OpScopeStop()
{
    if (!IsRunning())
        return core::ResultRefused;
    scope::StopScope();
    return core::ResultAccepted;
}

uint8_t OpScopeStart()
{
    if (core::Ram.ScopePaused)
        scope::SetScopePause(0);
    else if (!IsRunning())
        scope::StartScope();
    return core::ResultAccepted;
}

uint8_t OpScopePause()
{
    if (core::Ram.ScopeKind != scope::ScopeKindFreq)
        return core::ResultRefused;
    scope::SetScopePause(core::Ram.ScopePaused ? 0 : 1);
    return core::ResultAccepted;
}

uint8_t OpScopeUp()
{
    return StepSpanOrTime(true);
}

uint8_t OpScopeDown()
{
    return StepSpanOrTime(false);
}

uint8_t OpScopeFreq()
{
    scope::SetScopeFreqMode();
    return core::ResultAccepted;
}

uint8_t OpScopeTime()
{
    scope::SetScopeTimeMode();
    return core::ResultAccepted;
}

uint8_t OpScopeSave()
{
    if (!IsRunning() || scope::IsScopeLogOpen())
        return core::ResultRefused;
    // The accept sound comes before the save dialog.
    core::PlayOperationSound(core::ResultAccepted);
    scope::StartScopeLog();
    return core::ResultSilent;
}

uint8_t OpScopeSaveStop()
{
    if (!scope::IsScopeLogOpen())
        return core::ResultRefused;
    scope::CloseScopeLog();
    return core::ResultAccepted;
}

uint8_t OpScopeBlink()
{
    scope::ScopePanelState.blink = SaveBlinkCount;
    scope::View().StartSaveBlink();
    scope::View().RequestRedraw();
    return core::ResultRefused;
}

uint8_t ScopePlotClick(int32_t x)
{
    uint8_t result = core::ResultSilent;
    if (!core::IsRunning(RxMain)) {
        if (core::Ram.ScopeKind == scope::ScopeKindFreq)
            result = core::ResultRefused;
    } else if (const std::optional<uint32_t> frequency = scope::ScopeFrequencyAt(x)) {
        result = TuneMainTo(*frequency);
    }
    core::PlayOperationSound(result);
    return result;
}

} // namespace panels
