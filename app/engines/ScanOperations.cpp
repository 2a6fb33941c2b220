/*
 * Turns the scan, priority and weather keys into engine calls and answers each press with accepted
 * or refused. The keys that start something share StopOrStart, which first looks for something
 * running, then for a shown channel view, and only then calls the start function it was given.
 * Nothing is remembered here between presses: what runs or is shown is asked anew through
 * rxlogic::Engines().
 */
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
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    return engines.ScanKind(rx) != rxlogic::ScanNone || engines.PrioState(rx) != rxlogic::PrioOff;
}

bool IsChannelViewShown(int rx)
{
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    return engines.IsPrioChannelShown(rx) || engines.IsParkedOnWx(rx);
}

void SwitchChannelViewsOff(int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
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

// Stands in where a scan kind has no edge pair to set, so that StartScanOf goes straight on to
// StartScan.
bool NoEdges(int /*rx*/)
{
    return true;
}

// Makes a scan kind and its edge setter into a plain function that StopOrStart can take as a
// pointer. The edges are set first, and StartScan is not called when that fails.
template <int Kind, bool (*Edges)(int rx)>
bool StartScanOf(int rx)
{
    return Edges(rx) && StartScan(rx, Kind);
}

bool StartPrioWatch(int rx)
{
    return rxlogic::Engines().StartPrioWatch(rx);
}

// A running scan or priority watch is stopped; else a channel view shown is
// switched off and the key refused; else start runs.
uint8_t StopOrStart(int rx, bool (*start)(int rx))
{
    if (IsScanOrPrioRunning(rx)) {
        rxlogic::Engines().StopScan(rx);
        return rxlogic::ResultAccepted;
    }
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return rxlogic::ResultRefused;
    }
    return start(rx) ? rxlogic::ResultAccepted : rxlogic::ResultRefused;
}

} // namespace

uint8_t OpProgScan(int rx)
{
    return StopOrStart(rx, StartScanOf<rxlogic::ScanProgram, ProgramEdges>);
}

uint8_t OpAutoMwScan(int rx)
{
    return StopOrStart(rx, StartScanOf<rxlogic::ScanAutoMw, AutoMwEdges>);
}

uint8_t OpMemoScan(int rx)
{
    return StopOrStart(rx, StartScanOf<rxlogic::ScanMemory, NoEdges>);
}

uint8_t OpToneScan(int rx)
{
    return StopOrStart(rx, StartScanOf<rxlogic::ScanTone, NoEdges>);
}

uint8_t OpPrioStart(int rx)
{
    return StopOrStart(rx, StartPrioWatch);
}

uint8_t OpWxKey(int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return rxlogic::ResultRefused;
    }
    switch (engines.WxState(rx)) {
    case rxlogic::WxAlertActive:
        engines.EndWxAlert(rx);
        return rxlogic::ResultRefused;
    case rxlogic::WxOff:
        engines.StartWxWatch(rx);
        // The start itself reports nothing here, so the state is read again to learn whether the
        // watch runs.
        return engines.WxState(rx) != rxlogic::WxOff ? rxlogic::ResultAccepted : rxlogic::ResultRefused;
    default:
        engines.StopWxWatch(rx);
        return rxlogic::ResultAccepted;
    }
}

uint8_t OpScanPause(int rx)
{
    if (IsChannelViewShown(rx)) {
        SwitchChannelViewsOff(rx);
        return rxlogic::ResultRefused;
    }
    if (rxlogic::Engines().WxState(rx) == rxlogic::WxAlertActive || !IsScanOrPrioRunning(rx))
        return rxlogic::ResultRefused;
    // Scan and priority watch share this flag: 0 asks for a pause, another value for going on.
    SetScanPause(rx, core::Ram.rx[rx].Scan.Paused == 0);
    return rxlogic::ResultAccepted;
}

uint8_t OpScanStop(int rx)
{
    // Unlike the other keys this one goes on after the views are off, so one press can end both a
    // view and a scan.
    SwitchChannelViewsOff(rx);
    if (!IsScanOrPrioRunning(rx))
        return rxlogic::ResultRefused;
    rxlogic::Engines().StopScan(rx);
    return rxlogic::ResultAccepted;
}

} // namespace engines
