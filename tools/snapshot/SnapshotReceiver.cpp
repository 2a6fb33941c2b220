/*
 * Saves the receiver panel for the single and the dual model, with SUB off or on and with or
 * without the digital options. Every arrangement gets new panels, then the staged globals, then
 * the layout and the picture. One arrangement is shot twice, the second time with SUB operated.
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

// The receiver panel's arrangement, MAIN operated, powered; SUB switched on
// when `sub`, the digital options fitted when `digital`.
void SetReceiverModel(bool dual, bool sub, bool digital)
{
    core::Common.mtype = dual ? 1 : 0;
    // Follows sub and not dual: a dual model with SUB switched off has mtype 1 and Dual 0.
    core::Common.Dual = sub ? 1 : 0;
    core::Common.Main = 1;
    core::Ram.DvOption = digital ? 1 : 0;
    core::Ram.P25Option = digital ? 1 : 0;
    rxlogic::ControlBar.PanelMode = rxlogic::PanelReceiver;
    rxlogic::ControlBar.LinkPowered = 1;
    // 145.000 MHz FM on 12.5 kHz with DUP-, 433.925 MHz on 25 kHz busy.
    Tune(core::RxMain, 145000000, rxlogic::ModeFm, 13, 1, 128, 64);
    Tune(core::RxSub, 433925000, rxlogic::ModeFm, 16, 0);
    core::Ram.rx[core::RxSub].Busy = 1;
}

} // namespace

void SaveReceiverShots(const QDir& folder, const std::filesystem::path& scratch)
{
    struct Shot {
        bool dual;
        bool sub;
        bool digital;
        const char* state;
    };
    // Five arrangements give six pictures, because the sub-on one adds sub-operated.
    for (const Shot shot : {Shot{false, false, false, "main"}, Shot{true, false, false, "main"},
                            Shot{true, true, false, "sub-on"}, Shot{true, true, true, "digital"},
                            Shot{true, false, true, "digital-main"}}) {
        ProgramPanels program(scratch / "receiver");
        SetReceiverModel(shot.dual, shot.sub, shot.digital);
        program.Arrange(rxlogic::PanelReceiver);
        QWidget& form = program.Panels().Receiver();
        program.Shoot(folder, form, QStringLiteral("receiver"), shot.state, shot.dual);
        if (shot.sub && !shot.digital) {
            // Only the operated receiver changes, so the same panel is shot again without a new
            // layout. The next pass sets Main back to 1.
            core::Common.Main = 0;
            program.Shoot(folder, form, QStringLiteral("receiver"), "sub-operated", shot.dual);
        }
    }
}

} // namespace snapshot
