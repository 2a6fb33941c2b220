/*
 * Saves the scope window switched off, sweeping, paused and in time mode, for the single and the
 * dual model. No receiver delivers data: the level buffers in the shared state are filled from a
 * formula that gives the same curve on every run. The scope is started before its buffer is
 * filled, and stopped before the mode changes.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/ProgramPanels.h"

#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/gui/TFormScope.h"

#include <QDir>

#include <cmath>

namespace snapshot {
namespace {

constexpr uint32_t CentreHz = 145000000;
constexpr int32_t StepHz = 5000;

// A few carriers over a rippled noise floor, by distance from the centre.
uint8_t SampleLevel(int k)
{
    // Positions count sweep points from the centre, and the strongest source wins instead of
    // adding up. At k = 0 the floor is 22 + 0 + 5 = 27 and the centre carrier gives 240, so the
    // level is 240. Away from the carriers the ripple keeps the level between 9 and 35.
    const struct {
        int at;
        double peak;
        double width;
    } carriers[] = {{-27, 210, 2.0}, {-6, 120, 1.2}, {0, 240, 1.5}, {19, 170, 3.0}, {33, 90, 1.0}};
    double level = 22 + 8 * std::sin(k * 1.7) + 5 * std::cos(k * 0.6);
    for (const auto& c : carriers)
        level = std::max(level, c.peak * std::exp(-std::pow((k - c.at) / c.width, 2)));
    return static_cast<uint8_t>(std::clamp(level, 1.0, 255.0));
}

// MAIN on 145 MHz in FM with a 5-kHz step, the component panels, one
// receiver or both shown.
void SetReceiver(bool dual)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    rxlogic::ControlBar.PanelMode = 0;
    rxlogic::ControlBar.LinkPowered = 1;
    core::sys_s& main = core::Sys[core::RxMain];
    main.Freq = CentreHz;
    main.Mode = rxlogic::ModeFm;
    main.Band = rxlogic::GetBandIndex(CentreHz, core::RxMain);
    main.Ts = rxlogic::UserStepIndex;
    core::bandmem_s& band = core::BandMem[core::RxMain][main.Band];
    band = {CentreHz, rxlogic::ModeFm, 0, 0, 0, rxlogic::UserStepIndex, StepHz};
}

// ScopePoints is read after StartScope, and the levels are laid out around ScopeCentreIndex. The
// loop includes both ends and writes 2 * half + 1 values: 101 points would give half = 50 and k
// from -50 to 50. The closing step lets the engine take up the new levels.
void StartFreqSweep()
{
    core::ScopeSet = {};
    core::ScopeSet.Span = 3;
    scope::StartScope();
    const int half = core::Ram.ScopePoints / 2;
    for (int k = -half; k <= half; ++k)
        core::Ram.ScopeLevels[static_cast<std::size_t>(scope::ScopeCentreIndex + k)] = SampleLevel(k);
    scope::ScopeStep();
}

// Each track gets one sample more than its plot width, and its position is set to the last one
// written. Six samples in a row share a level: i = 0 to 5 use k = -40, and i = 240, on a track
// that long, reaches k = 0 and the peak of 240.
void StartTimeHistory()
{
    core::ScopeSet = {};
    core::ScopeSet.Mode = scope::ScopeModeTime;
    scope::StartScope();
    for (std::size_t track = 0; track < scope::HistoryTrackCount; ++track) {
        const int32_t length = scope::HistoryPlotWidths[track] + 1;
        for (int i = 0; i < length; ++i)
            core::Ram.LevelHistory[track][static_cast<std::size_t>(i)] = SampleLevel(i / 6 - 40);
        core::Ram.LevelHistoryPos[track] = length - 1;
    }
}

} // namespace

void SaveScopeShots(const QDir& folder, const std::filesystem::path& scratch)
{
    for (const bool dual : {false, true}) {
        ProgramPanels program(scratch / "scope");
        SetReceiver(dual);
        // Engine and settings are reset on each pass, so the off picture has no trace from the
        // pass before.
        scope::ResetScopeEngine();
        core::ScopeSet = {};
        program.Arrange(rxlogic::PanelComponents);
        scope::TFormScope& form = program.Panels().Scope();
        program.Shoot(folder, form, QStringLiteral("scope"), "off", dual);
        StartFreqSweep();
        program.Shoot(folder, form, QStringLiteral("scope"), "freq", dual);
        // Paused, with MAIN retuned 60 kHz up: the marker moves, the sweep stays.
        scope::SetScopePause(1);
        // 60 kHz is twelve steps of 5 kHz.
        core::Sys[core::RxMain].Freq = CentreHz + 60000;
        scope::ScopeStep();
        program.Shoot(folder, form, QStringLiteral("scope"), "freq-paused", dual);
        scope::StopScope();
        // MAIN goes back to the centre, so the time picture does not inherit the retuning.
        core::Sys[core::RxMain].Freq = CentreHz;
        StartTimeHistory();
        program.Shoot(folder, form, QStringLiteral("scope"), "time", dual);
        scope::StopScope();
    }
    scope::ResetScopeEngine();
}

} // namespace snapshot
