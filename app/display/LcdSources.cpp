/*
 * Supplies the default answers of the display's sources, each fetched on every call from the
 * receiver RAM, the engines or the scope state, with nothing cached here. A panel or engine with
 * state of its own derives from LcdSources, overrides what it knows and installs itself; what it
 * does not override still gets these answers. Callers go through Sources(), so they need not know
 * which object replies. The RAM-backed answers use rx as a direct array index, so it must name an
 * existing receiver.
 */
#include "app/display/LcdSources.h"

#include "app/core/Installed.h"
#include "app/core/Ram.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/PocketBeep.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"

namespace display {
namespace {

LcdSources restingSources;
core::Installed<LcdSources> installedSources;

constexpr int32_t ScanToneDtcs = 0;

} // namespace

bool LcdSources::IsScanPaused(int rx) const
{
    return core::Ram.rx[rx].Scan.Paused != 0;
}

bool LcdSources::IsScanBusyStop(int rx) const
{
    return core::Ram.rx[rx].Scan.Holding != 0;
}

LcdSources::ToneStep LcdSources::ToneScanStep(int rx) const
{
    const core::scanstate_s& scan = core::Ram.rx[rx].Scan;
    // ToneIndex counts DTCS codes when ToneKind is 0 and CTCSS tones otherwise, so the number has
    // no meaning without the flag beside it.
    return {scan.ToneKind == ScanToneDtcs, scan.ToneIndex};
}

int32_t LcdSources::WxChannel(int rx) const
{
    return rxlogic::Engines().WxChannel(rx);
}

bool LcdSources::IsDigitalBlinkA() const
{
    return engines::IsDigitalBlinkA();
}

bool LcdSources::IsDigitalBlinkB() const
{
    return engines::IsDigitalBlinkB();
}

bool LcdSources::PocketBeepBlink() const
{
    return engines::PocketBeepBlinkPhase();
}

int32_t LcdSources::CentreMeter(int rx) const
{
    return core::Ram.rx[rx].CentreMeter;
}

int32_t LcdSources::AfGainLevel(int rx) const
{
    return rxlogic::AfGainInUse(rx);
}

int32_t LcdSources::McmBank() const
{
    return rxlogic::Engines().McmBank();
}

int32_t LcdSources::McmSelectedChannel() const
{
    return rxlogic::Engines().McmChannel();
}

int32_t LcdSources::McmChannelState(int channel) const
{
    return rxlogic::Engines().McmChannelReading(channel).signalClass;
}

uint8_t LcdSources::McmLevel(int channel) const
{
    return static_cast<uint8_t>(rxlogic::Engines().McmChannelReading(channel).bar);
}

LcdSources::ScopeSweep LcdSources::Scope() const
{
    const scope::ScopeCapture& capture = scope::ScopePanelState;
    const scope::ScopePauseMark pause = scope::GetScopePauseMark();
    // The values fill ScopeSweep by position, so they must keep the order of its members; swapping
    // two neighbours of the same type would still compile.
    return {core::Ram.ScopeKind,
            core::Ram.ScopePaused != 0,
            static_cast<int32_t>(capture.pitchHz),
            capture.spanHz,
            capture.index,
            scope::IsScopeLogOpen(),
            capture.blink,
            pause.shown,
            static_cast<int32_t>(pause.centreHz),
            static_cast<int32_t>(pause.receiverHz),
            capture.limit};
}

LcdSources& Sources()
{
    return installedSources.Or(restingSources);
}

void InstallLcdSources(LcdSources* sources)
{
    installedSources.Install(sources);
}

} // namespace display
