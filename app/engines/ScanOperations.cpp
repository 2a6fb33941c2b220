#include "app/engines/ScanOperations.h"

#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/engines/ScanEngine.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/OperationSound.h"

namespace engines {
namespace {

bool IsScanOrPrioRunning(int rx)
{
    const core::EngineHooks& engines = core::Engines();
    return engines.ScanKind(rx) != core::ScanNone || engines.PrioState(rx) != core::PrioOff;
}

bool IsChannelViewShown(int rx)
{
    const core::EngineHooks& engines = core::Engines();
    return engines.IsPrioChannelShown(rx) || engines.IsParkedOnWx(rx);
}

void SwitchChannelViewsOff(int rx)
{
    core::EngineHooks& engines = core::Engines();
    engines.SetPrioChannelView(rx, false);
    engines.LeaveWxChannel(rx);
}

bool ProgramEdges(int rx)
{
    const core::scanset_s& set = core::ScanSet[rx];
    return SetProgScanEdges(rx, set.ProgNo, set.ProgAllArea != 0);
}

bool AutoMwEdges(int rx)
{
    return SetAutoMwScanEdges(rx, core::ScanSet[rx].ProgNo);
}

bool NoEdges(int /*rx*/)
{
    return true;
}

template <int Kind, bool (*Edges)(int rx)>
bool StartScanOf(int rx)
{
    return Edges(rx) && StartScan(rx, Kind);
}

bool StartPrioWatch(int rx)
{
    return core::Engines().StartPrioWatch(rx);
}

// A running scan or priority watch is stopped; else a channel view shown is
// switched off and the key refused; else start runs.
uint8_t StopOrStart(int rx, bool (*start)(int rx))
{
    if (IsScanOrPrioRunning(rx)) {
        core::Engines().StopScan(rx);
        return core::ResultAccepted;
    }
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return core::ResultRefused;
    }
    return start(rx) ? core::ResultAccepted : core::ResultRefused;
}

} // namespace

uint8_t OpProgScan(int rx)
{
    return StopOrStart(rx, StartScanOf<core::ScanProgram, ProgramEdges>);
}

uint8_t OpAutoMwScan(int rx)
{
    return StopOrStart(rx, StartScanOf<core::ScanAutoMw, AutoMwEdges>);
}

uint8_t OpMemoScan(int rx)
{
    return StopOrStart(rx, StartScanOf<core::ScanMemory, NoEdges>);
}

uint8_t OpToneScan(int rx)
{
    return StopOrStart(rx, StartScanOf<core::ScanTone, NoEdges>);
}

uint8_t OpPrioStart(int rx)
{
    return StopOrStart(rx, StartPrioWatch);
}

uint8_t OpWxKey(int rx)
{
    core::EngineHooks& engines = core::Engines();
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return core::ResultRefused;
    }
    switch (engines.WxState(rx)) {
    case core::WxAlertActive:
        engines.EndWxAlert(rx);
        return core::ResultRefused;
    case core::WxOff:
        engines.StartWxWatch(rx);
        return engines.WxState(rx) != core::WxOff ? core::ResultAccepted : core::ResultRefused;
    default:
        engines.StopWxWatch(rx);
        return core::ResultAccepted;
    }
}

uint8_t OpScanPause(int rx)
{
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return core::ResultRefused;
    }
    if (core::Engines().WxState(rx) == core::WxAlertActive || !IsScanOrPrioRunning(rx))
        return core::ResultRefused;
    SetScanPause(rx, core::Ram.rx[rx].Scan.Paused == 0);
    return core::ResultAccepted;
}

uint8_t OpScanStop(int rx)
{
    SwitchChannelViewsOff(rx);
    if (!IsScanOrPrioRunning(rx))
        return core::ResultRefused;
    core::Engines().StopScan(rx);
    return core::ResultAccepted;
}

} // namespace engines
