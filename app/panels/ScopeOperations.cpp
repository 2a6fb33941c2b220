/*
 * Carries out the band scope's key operations and turns a click on its plot into a new MAIN
 * frequency. A key that needs the scope running, sweeping frequencies or logging checks that first
 * and is refused otherwise; the work itself goes to the scope engine, log or view. The plot click
 * looks up the frequency under the cursor, deals with whatever else holds MAIN, tunes, and plays
 * the sound of its result itself.
 */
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

// The selected mode, not the kind of scope now running, decides whether the sweep time or the span
// is stepped.
uint8_t StepSpanOrTime(bool up)
{
    if (!IsRunning())
        return rxlogic::ResultRefused;
    return scope::StepScopeSpanOrTime(core::ScopeSet.Mode == scope::ScopeModeTime, up);
}

// Another engine holds MAIN: a scan, the priority watch (other than on its
// way back to the VFO), the weather channel, or the multi-channel monitor.
bool IsMainHeld()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    const int prio = engines.PrioState(RxMain);
    const bool scanOrWatch =
        engines.ScanKind(RxMain) != rxlogic::ScanNone || prio != rxlogic::PrioOff || engines.IsParkedOnWx(RxMain);
    // In the PrioWatching state a scan or a parked weather channel does not count as a hold, but
    // the multi-channel monitor and an active weather alert still do.
    return (scanOrWatch && prio != rxlogic::PrioWatching) || engines.McmState() != rxlogic::McmOff ||
           engines.WxState(RxMain) == rxlogic::WxAlertActive;
}

// The priority watch and an idle weather alert are ended first, so that the hold check below
// judges only what is left and the click can still tune.
uint8_t TuneMainTo(uint32_t frequency)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (engines.PrioState(RxMain) == rxlogic::PrioWatching)
        engines.ReturnPrioToVfo(RxMain);
    const int wx = engines.WxState(RxMain);
    if (wx == rxlogic::WxWatching || wx == rxlogic::WxChecking)
        engines.EndWxAlert(RxMain);
    // A click on a held MAIN is spent on ending the holders: it is refused, and tuning takes
    // another click.
    if (IsMainHeld()) {
        StopScansOfReceiver(RxMain);
        CancelWatches(RxMain);
        return rxlogic::ResultRefused;
    }
    // An open ten-key entry costs the click in the same way.
    if (rxlogic::IsTenKeyEntryOpen()) {
        rxlogic::CancelTenKeyEntry();
        return rxlogic::ResultRefused;
    }
    if (rxlogic::IsOutOfRange(frequency, RxMain))
        return rxlogic::ResultRefused;
    // The monitor goes off only when DuplexFreqInUse is 1; otherwise it keeps its state through
    // the retune.
    if (core::Ram.rx[RxMain].DuplexFreqInUse == 1)
        core::Ram.rx[RxMain].MonitorOn = 0;
    rxlogic::SetFrequency(frequency, RxMain);
    engines.EndDvCallDisplay();
    engines.RecenterAfc(RxMain);
    engines.ClearPocketBeep(RxMain);
    return rxlogic::ResultAccepted;
}

} // namespace

uint8_t OpScopeStop()
{
    if (!IsRunning())
        return rxlogic::ResultRefused;
    scope::StopScope();
    return rxlogic::ResultAccepted;
}

uint8_t OpScopeStart()
{
    // Pause is tested first, so a paused scope resumes instead of being started anew. A scope
    // already running is left alone, and the key is still accepted.
    if (core::Ram.ScopePaused)
        scope::SetScopePause(0);
    else if (!IsRunning())
        scope::StartScope();
    return rxlogic::ResultAccepted;
}

uint8_t OpScopePause()
{
    if (core::Ram.ScopeKind != scope::ScopeKindFreq)
        return rxlogic::ResultRefused;
    scope::SetScopePause(core::Ram.ScopePaused ? 0 : 1);
    return rxlogic::ResultAccepted;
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
    return rxlogic::ResultAccepted;
}

uint8_t OpScopeTime()
{
    scope::SetScopeTimeMode();
    return rxlogic::ResultAccepted;
}

uint8_t OpScopeSave()
{
    if (!IsRunning() || scope::IsScopeLogOpen())
        return rxlogic::ResultRefused;
    // The accept sound comes before the save dialog.
    rxlogic::PlayOperationSound(rxlogic::ResultAccepted);
    scope::StartScopeLog();
    // The accept sound has been played above, so a silent result keeps it from sounding twice.
    return rxlogic::ResultSilent;
}

uint8_t OpScopeSaveStop()
{
    if (!scope::IsScopeLogOpen())
        return rxlogic::ResultRefused;
    scope::CloseScopeLog();
    return rxlogic::ResultAccepted;
}

uint8_t OpScopeBlink()
{
    scope::ScopePanelState.blink = SaveBlinkCount;
    scope::View().StartSaveBlink();
    scope::View().RequestRedraw();
    return rxlogic::ResultRefused;
}

// The IsRunning asked here is the receiver's, not the scope's check at the top. With MAIN stopped,
// a click is refused on a frequency scope and silent otherwise; with MAIN running, a position
// without a frequency is silent too.
uint8_t ScopePlotClick(int32_t x)
{
    uint8_t result = rxlogic::ResultSilent;
    if (!rxlogic::IsRunning(RxMain)) {
        if (core::Ram.ScopeKind == scope::ScopeKindFreq)
            result = rxlogic::ResultRefused;
    } else if (const std::optional<uint32_t> frequency = scope::ScopeFrequencyAt(x)) {
        result = TuneMainTo(*frequency);
    }
    rxlogic::PlayOperationSound(result);
    return result;
}

} // namespace panels
