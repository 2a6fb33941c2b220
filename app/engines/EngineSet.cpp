/*
 * Gathers the scan, priority, weather, AFC and monitor engines behind one object and forwards
 * calls to them. Priority, weather and AFC have one instance per receiver, picked by rx, which is
 * used unchecked as an index; the monitor engine exists once. Scan, scope and digital-call
 * requests go to free functions instead, whose state lives outside this object. The constructor
 * also creates the shared scan and blink timers and the destructor removes them, so the set has to
 * outlive their use.
 */
#include "app/engines/EngineSet.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/PocketBeep.h"
#include "app/engines/ScanEngine.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"

namespace engines {

// The per-receiver engines are built alike and learn their receiver only in the loop below, so
// none should be stepped before SetReceiver has run.
EngineSet::EngineSet(const MeterScale& scale, core::TimerService& timers)
    : prio_{clsPrio(timers), clsPrio(timers)},
      wx_{clsWxAlert(timers), clsWxAlert(timers)},
      afc_{clsAfc(timers), clsAfc(timers)},
      mcm_(scale, timers)
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        prio_[rx].SetReceiver(rx);
        wx_[rx].SetReceiver(rx);
        afc_[rx].SetReceiver(rx);
    }
    CreateScanTimers(timers);
    CreatePocketBlinkTimer(timers);
    CreateEmergencyBlinkTimer(timers);
    ResetPocketBeepState();
}

// Takes the shared timers down in the reverse order of their creation. The engine members are
// still alive here and are destroyed after this body.
EngineSet::~EngineSet()
{
    DestroyEmergencyBlinkTimer();
    DestroyPocketBlinkTimer();
    DestroyScanTimers();
}

int EngineSet::ScanKind(int rx) const
{
    return core::Ram.rx[rx].Scan.Kind;
}

// A snapshot copied from RAM; later changes to the scan state do not reach a caller that holds on
// to it.
rxlogic::ScanArea EngineSet::ScanEdges(int rx) const
{
    const core::scanstate_s& s = core::Ram.rx[rx].Scan;
    return {s.AllAreas != 0, s.Lower, s.Upper};
}

void EngineSet::SetScanDirection(int rx, bool down)
{
    // The namespace must be written out. The bare name would find this member first, and the call
    // would repeat itself without end; the same goes for the other forwards that share a name with
    // their target.
    engines::SetScanDirection(rx, down);
}

void EngineSet::MarkScanJumped(int rx)
{
    engines::MarkScanJumped(rx);
}

void EngineSet::StopScan(int rx)
{
    engines::StopScan(rx);
}

bool EngineSet::IsScopeSweeping() const
{
    return scope::IsScopeSweeping();
}

int EngineSet::ScopeLogKind() const
{
    return scope::ScopeLogKind();
}

int EngineSet::PrioState(int rx) const
{
    return prio_[rx].GetState();
}

bool EngineSet::StartPrioWatch(int rx)
{
    return prio_[rx].Start();
}

// Yielding is the engine's paused state, which is separate from being stopped.
bool EngineSet::HasPrioYielded(int rx) const
{
    return prio_[rx].IsPaused();
}

void EngineSet::StopPrioWatch(int rx)
{
    prio_[rx].Stop();
}

bool EngineSet::IsPrioChannelShown(int rx) const
{
    return prio_[rx].GetOn();
}

bool EngineSet::PrioHoldsSavedVfo(int rx) const
{
    return prio_[rx].HasSavedVfo();
}

void EngineSet::ReturnPrioToVfo(int rx)
{
    prio_[rx].ReturnToVfo();
}

void EngineSet::SetPrioChannelView(int rx, bool on)
{
    prio_[rx].SetOn(on);
}

int EngineSet::WxState(int rx) const
{
    return wx_[rx].GetState();
}

bool EngineSet::IsWxBusy(int rx) const
{
    return wx_[rx].IsBusy();
}

bool EngineSet::IsParkedOnWx(int rx) const
{
    return wx_[rx].GetOnWxChannel();
}

int32_t EngineSet::WxChannel(int rx) const
{
    return wx_[rx].GetWxChannel();
}

void EngineSet::EndWxAlert(int rx)
{
    wx_[rx].EndAlert();
}

void EngineSet::LeaveWxChannel(int rx)
{
    wx_[rx].SetWxChannel(false);
}

void EngineSet::ParkOnWx(int rx)
{
    wx_[rx].SetWxChannel(true);
}

// Suspending uses Stop(false), unlike StopWxWatch, which passes true. Ending the suspension goes
// through RestartIfEnabled instead of Start, so a watch that is not enabled does not come on.
void EngineSet::SuspendWxWatch(int rx, bool suspended)
{
    if (suspended)
        wx_[rx].Stop(false);
    else
        wx_[rx].RestartIfEnabled();
}

int EngineSet::McmState() const
{
    return mcm_.GetState();
}

bool EngineSet::IsMcmHolding() const
{
    return mcm_.IsHolding();
}

bool EngineSet::IsMcmForcingNbOff() const
{
    return mcm_.GetActiveNb();
}

void EngineSet::StopMcm()
{
    mcm_.Stop();
}

void EngineSet::ClearMcmLevels()
{
    mcm_.ClearLevels();
}

// Single mode comes first, then the selection, and tuning last, since it acts on whatever is
// selected at that moment. The bank stays the current one.
void EngineSet::McmWatchChannel(int channel)
{
    mcm_.StartSingle();
    mcm_.Select(mcm_.GetBank(), channel);
    mcm_.TuneSelected();
}

bool EngineSet::StartMcmScan()
{
    return mcm_.StartScan();
}

// Leaves the selection untouched, so the receiver is tuned to the channel selected when the scan
// is left.
void EngineSet::McmBackToSingle()
{
    mcm_.StartSingle();
    mcm_.TuneSelected();
}

int EngineSet::McmBank() const
{
    return mcm_.GetBank();
}

int EngineSet::McmChannel() const
{
    return mcm_.GetChannel();
}

void EngineSet::SelectMcm(int bank, int channel)
{
    mcm_.Select(bank, channel);
}

rxlogic::EngineHooks::McmReading EngineSet::McmChannelReading(int channel) const
{
    // Checked before the cast, which would turn a negative channel into a huge index. A channel
    // out of range gives a value-initialised reading.
    if (channel < 0 || channel >= McmCells)
        return {};
    const McmLevel& level = mcm_.GetLevels()[static_cast<std::size_t>(channel)];
    return {level.signalClass, level.bar};
}

void EngineSet::ReleaseAfc(int rx)
{
    afc_[rx].Release();
}

void EngineSet::RecenterAfc(int rx)
{
    afc_[rx].Recenter();
}

uint32_t EngineSet::AfcCentre(int rx) const
{
    return afc_[rx].GetCentre();
}

void EngineSet::SetAfcCentre(uint32_t frequency, int rx)
{
    afc_[rx].SetCentre(frequency);
}

void EngineSet::StepPrioWatch(int rx)
{
    prio_[rx].OnTask();
}

void EngineSet::StepWxAlert(int rx)
{
    wx_[rx].OnTask();
}

void EngineSet::StepAfc(int rx)
{
    afc_[rx].OnTask();
}

void EngineSet::StepMcm()
{
    mcm_.OnTask();
}

void EngineSet::SetAfcEnabled(int rx, bool on)
{
    afc_[rx].SetEnable(on);
}

bool EngineSet::IsWxWatchEnabled(int rx) const
{
    return wx_[rx].GetEnabled();
}

// Starts the watch without asking whether it is enabled; a caller that cares can check
// IsWxWatchEnabled first.
void EngineSet::StartWxWatch(int rx)
{
    wx_[rx].Start();
}

void EngineSet::StopWxWatch(int rx)
{
    wx_[rx].Stop(true);
}

// Goes through the full end of a talk, so a counted call may sound the standby beep, and its kind
// and signal are cleared. EndDvCallDisplay below only ends the call state and hides the texts.
void EngineSet::EndDvCall()
{
    OnTalkEvent(true);
}

void EngineSet::EndDvCallDisplay()
{
    engines::EndDvCallDisplay();
}

void EngineSet::EndP25Display()
{
    engines::EndP25Display();
}

// Clears both the hit and the arming, so neither is left over for this receiver.
void EngineSet::ClearPocketBeep(int rx)
{
    ClearPocketBeepHit(rx);
    ClearPocketBeepArm(rx);
}

} // namespace engines
