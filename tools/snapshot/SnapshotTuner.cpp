#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/PanelShots.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdPainter.h"
#include "app/display/LcdSources.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/skin/SkinBlits.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"

#include <QDir>

namespace snapshot {
namespace {

// The meter panel's blink in its on phase, and MAIN's program scan running.
class ScanningSources final : public display::LcdSources {
public:
    ScanningSources() { display::InstallLcdSources(this); }
    ~ScanningSources() override { display::InstallLcdSources(nullptr); }
    bool ScanBlink(int) const override { return true; }
};
class ScanningEngines final : public core::EngineHooks {
public:
    ScanningEngines() { core::InstallEngineHooks(this); }
    ~ScanningEngines() override { core::InstallEngineHooks(nullptr); }
    int ScanKind(int rx) const override { return rx == core::RxMain ? core::ScanProgram : core::ScanNone; }
};

// A receiver's meter: busy with `segments` lit, the squelch at `sql`, the
// scan knobs at speed and delay.
void Meter(int rx, int32_t segments, uint8_t busy, int32_t sql, int32_t speed, int32_t delay)
{
    core::Ram.rx[rx].SmeterShown = segments;
    core::Ram.rx[rx].Busy = busy;
    core::Sys[rx].Sql = sql;
    core::ScanSet[rx].Speed = speed;
    core::ScanSet[rx].Delay = delay;
}

// The component panels of one receiver or both, MAIN operated, powered.
void SetModel(bool dual)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    core::ControlBar.PanelMode = core::PanelComponents;
    core::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz.
    Tune(core::RxMain, 145000000, core::ModeFm, 13, 1);
    Tune(core::RxSub, 433925000, core::ModeFm, 16, 0);
}

} // namespace

void SaveTunerShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const skin::ControlBarSheets sheets;
    const panels::TRotate rotate;
    platform::Registry store(scratch / "tuner-registry");
    const core::RegistryHelper registry(store);
    for (const bool dual : {false, true}) {
        SetModel(dual);
        tuner::TFormTune form(sheets, rotate, registry);
        const DialSources sources(form.Dial());
        const PanelShots shots(form, form, form, folder, QStringLiteral("tune"), dual);
        shots.Shoot("main");
        if (dual) {
            // SUB operated, its dial turned 45 degrees up.
            core::Common.Main = 0;
            for (int step = 0; step < 9; ++step)
                form.Dial().Turn(core::RxSub, true);
            shots.Shoot("sub");
        }
    }
    core::Common = {};
    for (core::sys_s& sys : core::Sys)
        sys = {};
}

void SaveMeterShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const skin::ControlBarSheets sheets;
    const panels::TRotate rotate;
    platform::Registry store(scratch / "meter-registry");
    const core::RegistryHelper registry(store);
    for (const bool dual : {false, true}) {
        SetModel(dual);
        tuner::TFormMeterScan form(sheets, rotate, registry);
        const PanelShots shots(form, form, form, folder, QStringLiteral("meter"), dual);
        Meter(core::RxMain, 0, 0, 0, 0, 0);
        Meter(core::RxSub, 0, 0, 0, 0, 0);
        shots.Shoot("idle");
        // Busy at 14 segments over a squelch at 8; SUB at 28 segments.
        Meter(core::RxMain, 14, 1, 160, 50, 25);
        Meter(core::RxSub, 28, 1, 200, 100, 75);
        shots.Shoot("busy");
        {
            const ScanningSources sources;
            const ScanningEngines engines;
            core::ScanSet[core::RxMain].WxOn = 1;
            shots.Shoot("scan");
            core::ScanSet[core::RxMain].WxOn = 0;
        }
    }
    core::Common = {};
    core::Ram = {};
    for (core::sys_s& sys : core::Sys)
        sys = {};
    for (core::scanset_s& scan : core::ScanSet)
        scan = {};
}

} // namespace snapshot
