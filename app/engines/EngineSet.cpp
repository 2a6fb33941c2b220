#include "app/engines/EngineSet.h"

#include "app/core/OperatingState.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/PocketBeep.h"
#include "app/engines/ScanEngine.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"

namespace engines {

EngineSet::EngineSet(core::TimerService& timers)
{
    CreateScanTimers(timers);
    CreatePocketBlinkTimer(timers);
    CreateEmergencyBlinkTimer(timers);
    ResetPocketBeepState();
}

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

core::ScanArea EngineSet::ScanEdges(int rx) const
{
    const core::scanstate_s& s = core::Ram.rx[rx].Scan;
    return {s.AllAreas != 0, s.Lower, s.Upper};
}

void EngineSet::SetScanDirection(int rx, bool down)
{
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

void EngineSet::ClearPocketBeep(int rx)
{
    ClearPocketBeepHit(rx);
    ClearPocketBeepArm(rx);
}

} // namespace engines
