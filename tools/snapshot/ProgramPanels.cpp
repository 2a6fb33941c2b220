/*
 * Builds the control bar and panels in the program's order, arranges them, and grabs their windows
 * as pictures. The windows work on global state in core and rxlogic, which the caller fills
 * between construction and Shoot. The destructor takes everything down in reverse and clears that
 * state, so the next instance starts from nothing.
 */
#include "tools/snapshot/ProgramPanels.h"

#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/core/TimerService.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/ControlBarState.h"
#include "platform/DynamicLibrary.h"

#include <QDir>
#include <QWidget>

namespace snapshot {
namespace {

// The settings the control bar loads, and the state the shots set over
// them, back to nothing: they stay out of the other windows' shots.
void ClearLoadedState()
{
    // Assigning an empty value resets each whole structure, including fields the shots do not set
    // themselves.
    core::Common = {};
    core::Ram = {};
    rxlogic::ControlBar = {};
    core::ScopeSet = {};
    core::DspSet = {};
    core::Setting = {};
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        core::Sys[rx] = {};
        core::ScanSet[rx] = {};
        core::Dtmf[rx] = {};
        for (core::bandmem_s& band : core::BandMem[rx])
            band = {};
    }
}

} // namespace

ProgramPanels::ProgramPanels(const std::filesystem::path& scratch) : registry_(scratch / "registry")
{
    // The timer service is installed before the objects and windows are made and removed after
    // they are gone, so it is in place for their whole life.
    core::InstallTimerService(&timers_);
    objects_.emplace();
    bar_.emplace(registry_, program::TForm1::Folders{platform::ProgramFolder(), scratch / "data"});
    // The panels hold on to the control bar made just above, so bar_ must be filled first.
    panels_.emplace(*bar_, prompts_);
    bar_->Windows().RestorePlacements(program::ScreenWorkAreas());
}

ProgramPanels::~ProgramPanels()
{
    // The panels go before the bar they were built on, and the bar before the program objects. The
    // settings are cleared only after that, when no window is left to use them.
    panels_.reset();
    bar_.reset();
    objects_.reset();
    ClearLoadedState();
    core::InstallTimerService(nullptr);
}

void ProgramPanels::Arrange(int mode)
{
    // The display and key states are reset before the mode changes, so nothing from an earlier
    // arrangement shows in the new one.
    display::ResetLcd();
    display::HighlightKey = panels::KeyNone;
    display::ResetKeyStates();
    bar_->Windows().SetPanelMode(mode);
}

void ProgramPanels::Open(program::WindowRole role)
{
    // This is a toggle, so the window must be hidden when Open is called.
    bar_->Windows().ToggleWindow(role);
}

void ProgramPanels::Shoot(const QDir& folder, QWidget& window, const QString& name, const char* state,
                          bool dual) const
{
    const QLatin1String model(dual ? "dual" : "single");
    Shoot(folder, window, QStringLiteral("%1-%2-%3").arg(name, QLatin1String(state), model));
}

void ProgramPanels::Shoot(const QDir& folder, QWidget& window, const QString& file) const
{
    display::ForceLcdUpdate();
    SaveImage(folder, file + QStringLiteral(".png"), window.grab().toImage());
}

} // namespace snapshot
