/*
 * Takes the compact panel's pictures for the single model, the dual model with SUB off, and the
 * dual model with SUB on, then one more with SUB operated. Each shot makes a fresh ProgramPanels,
 * writes its sample state over the loaded settings, arranges the panel and saves it. The order
 * matters, because making ProgramPanels loads settings that would otherwise replace the samples.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/SampleTuning.h"
#include "tools/snapshot/ProgramPanels.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"

#include <QDir>

namespace snapshot {
namespace {

// The compact arrangement, MAIN operated, powered; SUB switched on when
// `sub`.
void SetCompactModel(bool dual, bool sub)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = sub ? 1 : 0;
    core::Common.Main = 1;
    rxlogic::ControlBar.PanelMode = rxlogic::PanelCompact;
    rxlogic::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz busy.
    Tune(core::RxMain, 145000000, rxlogic::ModeFm, 13, 1, 128, 64);
    Tune(core::RxSub, 433925000, rxlogic::ModeFm, 16, 0, 200, 0);
    core::Ram.rx[core::RxSub].Busy = 1;
}

} // namespace

void SaveCompactShots(const QDir& folder, const std::filesystem::path& scratch)
{
    struct Shot {
        bool dual;
        bool sub;
        const char* state;
    };
    for (const Shot shot : {Shot{false, false, "main"}, Shot{true, false, "main"}, Shot{true, true, "sub-on"}}) {
        // A new instance for each shot: its destructor clears the global state, so no tuning or
        // busy flag carries over to the next.
        ProgramPanels program(scratch / "compact");
        SetCompactModel(shot.dual, shot.sub);
        program.Arrange(rxlogic::PanelCompact);
        QWidget& form = program.Panels().Compact();
        program.Shoot(folder, form, QStringLiteral("compact"), shot.state, shot.dual);
        if (shot.sub) {
            // SUB operated, its dial turned 45 degrees up.
            core::Common.Main = 0;
            // Nine steps make the 45 degrees, 5 degrees each. The arrangement is unchanged, so the
            // next Shoot, which redraws the display, is enough to show them.
            for (int step = 0; step < 9; ++step)
                program.Panels().Tune().Dial().Turn(core::RxSub, true);
            program.Shoot(folder, form, QStringLiteral("compact"), "sub-operated", shot.dual);
        }
    }
}

} // namespace snapshot
