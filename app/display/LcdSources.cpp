#include "app/display/LcdSources.h"

#include "app/core/Installed.h"
#include "app/core/OperatingState.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/PocketBeep.h"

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
    return {scan.ToneKind == ScanToneDtcs, scan.ToneIndex};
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

LcdSources& Sources()
{
    return installedSources.Or(restingSources);
}

void InstallLcdSources(LcdSources* sources)
{
    installedSources.Install(sources);
}

} // namespace display
