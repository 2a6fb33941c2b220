/*
 * Supplies the default answers for those of the control bar's hooks that have an engine behind
 * them, and holds the one set of hooks in force. Callers go through BarHooks() at the moment of
 * use, which picks the installed object or else the default one. The defaults keep no state of
 * their own: they forward to the display, scope, scan, DTMF and receiver engines, or read and
 * write the scope fields in core::Ram.
 */
#include "app/program/ControlBarHooks.h"

#include "app/core/Installed.h"
#include "app/core/Ram.h"
#include "app/display/LcdEngine.h"
#include "app/display/MeterHold.h"
#include "app/dtmf/DtmfDecoder.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/PocketBeep.h"
#include "app/engines/ScanEngine.h"
#include "app/scope/ScopeEngine.h"
#include "app/rxlogic/EngineHooks.h"

namespace program {
namespace {

ControlBarHooks defaultHooks;
core::Installed<ControlBarHooks> installedHooks;

} // namespace

void ControlBarHooks::UpdateLcd(uint8_t refresh)
{
    display::TimerLcd(refresh);
}

void ControlBarHooks::ForceLcdUpdate()
{
    // ORed in, so refresh bits that already wait are kept; the flag is set before the forced
    // update, which then finds everything marked.
    display::LcdFlags |= display::LcdDrawAll;
    display::ForceLcdUpdate();
}

void ControlBarHooks::ModePanelPoll()
{
    engines::PocketBeepTimerStep();
}

void ControlBarHooks::TunerBlink()
{
    engines::BlinkDigitalIndicator();
}

void ControlBarHooks::ScopeStep()
{
    // The scope's step timer runs from its start to its stop.
    if (core::Ram.ScopeKind != scope::ScopeKindOff)
        scope::ScopeStep();
}

void ControlBarHooks::ScopeStepAfterFlush()
{
    // The qualified name calls this class's step directly, without virtual dispatch, so an
    // override of ScopeStep alone doesn't change what runs here.
    ControlBarHooks::ScopeStep();
}

ScopeRun ControlBarHooks::ScopeRunState() const
{
    // A snapshot by value: the caller's copy doesn't follow later changes to core::Ram. The two
    // flags become bools, with any nonzero value counting as true.
    return {core::Ram.ScopePoints, static_cast<int32_t>(core::Ram.ScopeDwell),
            static_cast<int32_t>(core::Ram.ScopePitchHz), core::Ram.ScopePaused != 0,
            core::Ram.ScopeSuspended != 0};
}

bool ControlBarHooks::IsScopeSweepRunning() const
{
    return scope::IsScopeSweepRunning();
}

void ControlBarHooks::ApplyScopeMuteRequests(bool on)
{
    scope::ApplyScopeMuteRequests(on ? 1 : 0);
}

void ControlBarHooks::ReadScopeSweep()
{
    scope::ReadScopeSweep();
}

void ControlBarHooks::ClearScopeLevels()
{
    core::Ram.ScopeLevels.fill(0);
}

void ControlBarHooks::StartScope()
{
    scope::StartScope();
}

void ControlBarHooks::StopScope()
{
    scope::StopScope();
}

void ControlBarHooks::ScanTick(int rx)
{
    engines::ScanTick(rx);
}

void ControlBarHooks::PrioTask(int rx)
{
    rxlogic::Engines().StepPrioWatch(rx);
}

void ControlBarHooks::SetPrioOn(int rx, bool on)
{
    rxlogic::Engines().SetPrioChannelView(rx, on);
}

void ControlBarHooks::McmTask()
{
    rxlogic::Engines().StepMcm();
}

void ControlBarHooks::StopMcm()
{
    rxlogic::Engines().StopMcm();
}

void ControlBarHooks::AfcTask(int rx)
{
    rxlogic::Engines().StepAfc(rx);
}

void ControlBarHooks::SetAfcEnabled(int rx, bool on)
{
    rxlogic::Engines().SetAfcEnabled(rx, on);
}

void ControlBarHooks::WxTask(int rx)
{
    rxlogic::Engines().StepWxAlert(rx);
}

bool ControlBarHooks::IsWxWatchEnabled(int rx) const
{
    return rxlogic::Engines().IsWxWatchEnabled(rx);
}

void ControlBarHooks::StartWxWatch(int rx)
{
    rxlogic::Engines().StartWxWatch(rx);
}

void ControlBarHooks::StopWxWatch(int rx)
{
    rxlogic::Engines().StopWxWatch(rx);
}

void ControlBarHooks::CheckPocketBeep(int rx)
{
    engines::CheckPocketBeep(rx);
}

void ControlBarHooks::UpdateMeterHold(int32_t reading, int rx)
{
    display::UpdateMeterHold(reading, rx);
}

void ControlBarHooks::PollCallIndications()
{
    engines::PollCallIndications();
}

void ControlBarHooks::ResetCallIndications(int rx)
{
    engines::ResetCallIndications(rx);
}

void ControlBarHooks::PollDtmfDecoder(int rx)
{
    dtmf::PollDtmfDecoder(rx);
}

ControlBarHooks& BarHooks()
{
    // The choice is made at each call, so hooks installed later are picked up by the next caller
    // that asks.
    return installedHooks.Or(defaultHooks);
}

void InstallControlBarHooks(ControlBarHooks* hooks)
{
    installedHooks.Install(hooks);
}

} // namespace program
