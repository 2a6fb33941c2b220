/*
 * Saves the mode panel, the DSP panel and the audio settings window for chosen receiver states.
 * Each picture starts from a full reset of the shared receiver globals, then a state function
 * tunes MAIN and SUB on top of it. The panels are arranged only after that, so that they show the
 * staged values. The order reset, state, arrange must be kept, since the reset wipes whatever was
 * set before it.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/ProgramPanels.h"

#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"

#include <QDir>

namespace snapshot {
namespace {

// Writes the same tuning to the receiver and to its band memory, so the two agree. The band index
// is worked out from the frequency first, because it selects the band memory entry. It is used as
// an index unchecked, so f must lie in a band that the plan knows.
void TuneWithFilter(int rx, uint32_t f, int32_t mode, int32_t filter)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Freq = f;
    sys.Mode = mode;
    sys.Filter = filter;
    sys.Band = rxlogic::GetBandIndex(f, rx);
    core::bandmem_s& band = core::BandMem[rx][sys.Band];
    band = {f, mode, filter, 0, 0, rxlogic::UserStepIndex, 5000};
}

// The model, MAIN operated, both receivers watched on the dual model, the
// component panels; with the digital options or without.
void SetModePanelModel(bool dual, bool digital)
{
    // Everything is cleared, so nothing from the previous picture leaks into this one. State
    // functions must therefore run after this one.
    for (core::sys_s& sys : core::Sys)
        sys = {};
    core::Common = {};
    core::Ram = {};
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    // Near the middle of the range; SetSsbState moves it to 255, the right end.
    core::Common.IfShift = 128;
    rxlogic::ControlBar.PanelMode = 0;
    rxlogic::ControlBar.LinkPowered = 1;
    core::Ram.P25Option = digital ? 1 : 0;
    core::Ram.DvOption = digital ? 1 : 0;
}

// MAIN in FM with a reversed tone squelch armed for the pocket beep, muted,
// the narrowest filter; SUB in AM with ATT.
void SetFmState()
{
    TuneWithFilter(core::RxMain, 145000000, rxlogic::ModeFm, 0);
    core::sys_s& main = core::Sys[core::RxMain];
    main.Tone = 1 | 4;
    main.Msk = 1;
    main.AfGainR = 128;
    main.Sql = 64;
    main.MuteR = 1;
    core::Ram.rx[core::RxMain].PocketBeepArm[0] = 1;
    TuneWithFilter(core::RxSub, 120000000, rxlogic::ModeAm, 2);
    core::Sys[core::RxSub].Att = 1;
    core::Sys[core::RxSub].AfGainR = 255;
}

// MAIN in USB with the IF shift at its right end, AFC, NB and AGC on, the
// monitor open; SUB operated in WFM with the widest filter.
void SetSsbState()
{
    TuneWithFilter(core::RxMain, 14200000, rxlogic::ModeUsb, 0);
    core::sys_s& main = core::Sys[core::RxMain];
    main.Afc = 1;
    main.Nb = 1;
    main.Agc = 1;
    main.Sql = 255;
    core::Common.IfShift = 255;
    core::Ram.rx[core::RxMain].MonitorOn = 1;
    TuneWithFilter(core::RxSub, 82500000, rxlogic::ModeWfm, 4);
    // Main is 0 when SUB is operated. The single model keeps MAIN operated.
    core::Common.Main = core::IsDualModel() ? 0 : 1;
}

} // namespace

void SaveModeShots(const QDir& folder, const std::filesystem::path& scratch)
{
    // The state is a function pointer, so a new picture needs just a table row and a function that
    // runs on top of the reset.
    const struct {
        const char* name;
        bool digital;
        void (*state)();
    } shots[] = {{"fm", false, SetFmState}, {"ssb", false, SetSsbState}, {"digital", true, SetFmState}};
    // Gives five pictures: fm and ssb for the single model, and fm, ssb and digital for the dual
    // one.
    for (const bool dual : {false, true}) {
        for (const auto& shot : shots) {
            if (shot.digital && !dual)
                continue;   // the options are the dual model's
            // A new set of panels for each picture, created before the globals are staged.
            ProgramPanels program(scratch / "mode");
            SetModePanelModel(dual, shot.digital);
            shot.state();
            program.Arrange(rxlogic::PanelComponents);
            program.Shoot(folder, program.Panels().Mode(), QStringLiteral("mode"), shot.name, dual);
        }
    }
}

void SaveDspShots(const QDir& folder, const std::filesystem::path& scratch)
{
    // Each row pairs the DSP unit's presence with its settings, so the first picture shows the
    // panel without a unit.
    const struct {
        const char* name;
        uint8_t unit;
        core::dspset_s settings;
    } shots[] = {{"off", 0, {0, 0, 0, 1}}, {"nr", 1, {1, 0, 1, 8}}, {"anf", 1, {1, 1, 0, 15}}};
    for (const auto& shot : shots) {
        ProgramPanels program(scratch / "dsp");
        SetModePanelModel(true, false);
        rxlogic::ControlBar.Units.Dsp = shot.unit;
        // Set after the model reset and before the panels are arranged, like the unit flag above.
        core::DspSet = shot.settings;
        program.Arrange(rxlogic::PanelComponents);
        program.Open(program::WindowRole::Dsp);
        program.Shoot(folder, program.Panels().Dsp(), QStringLiteral("dsp-%1").arg(QLatin1String(shot.name)));
    }
}

void SaveAudioSetShots(const QDir& folder, const std::filesystem::path& scratch)
{
    // The store is shared by both passes, so the second form opens on whatever the first one left
    // in it.
    platform::Registry store(scratch / "audio-registry");
    const core::RegistryHelper registry(store);
    for (const bool dual : {false, true}) {
        SetModePanelModel(dual, false);
        SetFmState();
        // These go on top of SetFmState, and have to come after SetModePanelModel, which clears
        // both receivers.
        core::Sys[core::RxMain].AfGainP = 200;
        core::Sys[core::RxSub].MuteP = 1;
        rxlogic::ControlBar.PcAudio = 1;
        core::Setting.BeepEnable = 1;
        core::Setting.PocketBeepFile = "pocket.wav";
        core::Setting.PocketBeepRepeat = 30;
        mode::TFormAudioSet form(registry, scratch, scratch);
        form.SetPcAvailable(true);
        form.EnableControls();
        form.show();
        SaveImage(folder, QStringLiteral("audioset-%1.png").arg(QLatin1String(dual ? "dual" : "single")),
                  form.grab().toImage());
    }
    // SetModePanelModel does not touch Setting, so the beep values would otherwise remain for
    // later pictures. The control bar and the common state are reset along with it.
    core::Setting = {};
    rxlogic::ControlBar = {};
    core::Common = {};
}

} // namespace snapshot
