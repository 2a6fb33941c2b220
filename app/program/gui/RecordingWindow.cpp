/*
 * Ties the recording control, its form and the stored settings together and registers the form
 * with the window management. Starts and stops go to the control, while clock steps and control
 * updates go to the form.
 */
#include "app/program/gui/RecordingWindow.h"

#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/program/ControlBarAudio.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"

#include <ctime>

namespace program {
namespace {

std::tm Today()
{
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local buffer, so no static storage is shared with other threads.
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

bool SubInUse()
{
    return core::IsDualModel() && core::Common.Dual != 0;
}

// MAIN's squelch counts as closed while the band scope's sweep mutes it or
// the multi-channel monitor scans.
bool MainSquelchHeld()
{
    // The mute reasons are bits in one mask; only the sweep's bit counts here, whatever others are
    // set.
    return (rxlogic::GetMuteReason(core::RxMain) & rxlogic::ReasonScopeSweep) != 0 ||
           rxlogic::Engines().McmState() == rxlogic::McmScanning;
}

} // namespace

// Members are built in declaration order: the settings are loaded through the registry first, then
// the control, then the form that needs both.
RecordingWindow::RecordingWindow(TForm1& controlBar, core::Prompts& prompts, const std::filesystem::path& dataFolder)
    : registry_(controlBar.Logic().Registry())
    , layout_(audio::LoadRecordingSettings(registry_, dataFolder))
    , control_({controlBar.Logic().Audio().Engine(), prompts, dataFolder, Today, rxlogic::PlayOperationSound, SubInUse,
                MainSquelchHeld})
    , form_(control_, layout_, &controlBar)
    , window_(form_, {})
    , registered_(controlBar.Windows(), {{WindowRole::Recording, window_}})
{
}

RecordingWindow::~RecordingWindow()
{
    // Runs before the members are destroyed, so the control can still finish each receiver's
    // recording, without the stop sound.
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        if (IsRecording(rx))
            StopRecording(rx, false);
    }
    audio::SaveRecordingSettings(registry_, form_.Layout(), core::IsDualModel());
}

void RecordingWindow::StartRecording(int rx, bool notify)
{
    control_.StartRecording(rx, notify);
}

void RecordingWindow::StopRecording(int rx, bool notify)
{
    control_.StopRecording(rx, notify);
}

void RecordingWindow::tmRecTimer()
{
    form_.tmRecTimer();
}

settings::ShortcutRecording RecordingWindow::ShortcutActions()
{
    // The actions hold this object's pointer and must not be called once it is gone.
    return {[this](int rx) { StartRecording(rx, true); }, [this](int rx) { StopRecording(rx, true); }};
}

void RecordingWindow::UpdateControls()
{
    form_.UpdateControls();
}

} // namespace program
