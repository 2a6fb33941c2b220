#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/ProgramPanels.h"
#include "tools/snapshot/SampleTuning.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"

#include <QDir>

namespace snapshot {
namespace {

// MAIN's program scan running.
class ScanningEngines final : public rxlogic::EngineHooks {
public:
    ScanningEngines() { rxlogic::InstallEngineHooks(this); }
    ~ScanningEngines() override { rxlogic::InstallEngineHooks(nullptr); }
    int ScanKind(int rx) const override { return rx == core::RxMain ? rxlogic::ScanProgram : rxlogic::ScanNone; }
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
void SetTunerModel(bool dual)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    rxlogic::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz.
    Tune(core::RxMain, 145000000, rxlogic::ModeFm, 13, 1);
    Tune(core::RxSub, 433925000, rxlogic::ModeFm, 16, 0);
}

} // namespace

void SaveTunerShots(const QDir& folder, const std::filesystem::path& scratch)
{
    for (const bool dual : {false, true}) {
        ProgramPanels program(scratch / "tuner");
        SetTunerModel(dual);
        program.Arrange(rxlogic::PanelComponents);
        tuner::TFormTune& form = program.Panels().Tune();
        program.Shoot(folder, form, QStringLiteral("tune"), "main", dual);
        if (dual) {
            // SUB operated, its dial turned 45 degrees up.
            core::Common.Main = 0;
            for (int step = 0; step < 9; ++step)
                form.Dial().Turn(core::RxSub, true);
            program.Shoot(folder, form, QStringLiteral("tune"), "sub", dual);
        }
    }
}

void SaveMeterShots(const QDir& folder, const std::filesystem::path& scratch)
{
    for (const bool dual : {false, true}) {
        ProgramPanels program(scratch / "meter");
        SetTunerModel(dual);
        Meter(core::RxMain, 0, 0, 0, 0, 0);
        Meter(core::RxSub, 0, 0, 0, 0, 0);
        program.Arrange(rxlogic::PanelComponents);
        tuner::TFormMeterScan& form = program.Panels().MeterScan();
        program.Shoot(folder, form, QStringLiteral("meter"), "idle", dual);
        // Busy at 14 segments over a squelch at 8; SUB at 28 segments.
        Meter(core::RxMain, 14, 1, 160, 50, 25);
        Meter(core::RxSub, 28, 1, 200, 100, 75);
        program.Shoot(folder, form, QStringLiteral("meter"), "busy", dual);
        // The control bar's heartbeat steps the condition text's blink on.
        const ScanningEngines engines;
        core::ScanSet[core::RxMain].WxOn = 1;
        form.Timer1Timer();
        program.Shoot(folder, form, QStringLiteral("meter"), "scan", dual);
    }
}

} // namespace snapshot
