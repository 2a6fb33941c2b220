#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/PanelShots.h"

#include "app/core/Common.h"
#include "app/core/Prompts.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/CompositeLcdPainter.h"
#include "app/mode/gui/TFormMode.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxpanel/gui/TFormReceiver.h"
#include "app/scope/gui/TFormScope.h"
#include "app/skin/SkinBlits.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"

#include <QDir>

namespace snapshot {
namespace {

// The shots ask nothing.
class NoPrompts final : public core::Prompts {
private:
    core::PromptAnswer Ask(std::string_view, core::PromptIcon, core::PromptButtons, core::PromptAnswer) override
    {
        return core::PromptAnswer::Ok;
    }
};

// The receiver panel's arrangement, MAIN operated, powered; SUB switched on
// when `sub`, the digital options fitted when `digital`.
void SetModel(bool dual, bool sub, bool digital)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = sub ? 1 : 0;
    core::Common.Main = 1;
    core::Ram.DvOption = digital ? 1 : 0;
    core::Ram.P25Option = digital ? 1 : 0;
    core::ControlBar.PanelMode = core::PanelReceiver;
    core::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz busy.
    Tune(core::RxMain, 145000000, core::ModeFm, 13, 1, 128, 64);
    Tune(core::RxSub, 433925000, core::ModeFm, 16, 0);
    core::Ram.rx[core::RxSub].Busy = 1;
}

} // namespace

void SaveReceiverShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const skin::ControlBarSheets sheets;
    const panels::TRotate rotate;
    platform::Registry store(scratch / "receiver-registry");
    const core::RegistryHelper registry(store);
    NoPrompts prompts;
    struct Shot {
        bool dual;
        bool sub;
        bool digital;
        const char* state;
    };
    for (const Shot shot : {Shot{false, false, false, "main"}, Shot{true, false, false, "main"},
                            Shot{true, true, false, "sub-on"}, Shot{true, true, true, "digital"},
                            Shot{true, false, true, "digital-main"}}) {
        SetModel(shot.dual, shot.sub, shot.digital);
        // The component panels draw the receiver panel's keys.
        tuner::TFormTune tune(sheets, rotate, registry);
        mode::TFormMode modePanel(sheets, rotate, registry);
        tuner::TFormMeterScan meter(sheets, rotate, registry);
        scope::TFormScope scopePanel(sheets, prompts, registry);
        rxpanel::TFormReceiver form(sheets, rotate, tune.Dial(), registry);
        display::CompositeLcdPainter painters;
        for (display::LcdPainter* painter :
             std::initializer_list<display::LcdPainter*>{&tune, &modePanel, &meter, &scopePanel, &form})
            painters.Add(*painter);
        const DialSources angles(tune.Dial());
        const PanelShots shots(form, painters, form, folder, QStringLiteral("receiver"), shot.dual);
        shots.Shoot(shot.state);
        if (shot.sub && !shot.digital) {
            core::Common.Main = 0;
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
