#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/PanelShots.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/CompositeLcdPainter.h"
#include "app/mode/gui/TFormMode.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxpanel/gui/TFormSimple.h"
#include "app/skin/SkinBlits.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"

#include <QDir>

namespace snapshot {
namespace {

// The compact arrangement, MAIN operated, powered; SUB switched on when
// `sub`.
void SetModel(bool dual, bool sub)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = sub ? 1 : 0;
    core::Common.Main = 1;
    core::ControlBar.PanelMode = core::PanelCompact;
    core::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz busy.
    Tune(core::RxMain, 145000000, core::ModeFm, 13, 1, 128, 64);
    Tune(core::RxSub, 433925000, core::ModeFm, 16, 0, 200, 0);
    core::Ram.rx[core::RxSub].Busy = 1;
}

} // namespace

void SaveCompactShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const skin::ControlBarSheets sheets;
    const panels::TRotate rotate;
    platform::Registry store(scratch / "compact-registry");
    const core::RegistryHelper registry(store);
    struct Shot {
        bool dual;
        bool sub;
        const char* state;
    };
    for (const Shot shot : {Shot{false, false, "main"}, Shot{true, false, "main"}, Shot{true, true, "sub-on"}}) {
        SetModel(shot.dual, shot.sub);
        // The component panels draw the compact panel's keys.
        tuner::TFormTune tune(sheets, rotate, registry);
        mode::TFormMode modePanel(sheets, rotate, registry);
        tuner::TFormMeterScan meter(sheets, rotate, registry);
        rxpanel::TFormSimple form(sheets, rotate, tune.Dial(), registry);
        display::CompositeLcdPainter painters;
        for (display::LcdPainter* painter : std::initializer_list<display::LcdPainter*>{&tune, &modePanel, &meter, &form})
            painters.Add(*painter);
        const DialSources angles(tune.Dial());
        const PanelShots shots(form, painters, form, folder, QStringLiteral("compact"), shot.dual);
        shots.Shoot(shot.state);
        if (shot.sub) {
            // SUB operated, its dial turned 45 degrees up.
            core::Common.Main = 0;
            for (int step = 0; step < 9; ++step)
                tune.Dial().Turn(core::RxSub, true);
            shots.Shoot("sub-operated");
        }
    }
    core::Common = {};
    core::Ram = {};
    core::ControlBar.PanelMode = core::PanelComponents;
    for (core::sys_s& sys : core::Sys)
        sys = {};
}

} // namespace snapshot
