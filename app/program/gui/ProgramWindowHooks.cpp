/*
 * Passes the receiver logic's window calls on to the audio mode functions, the window management,
 * the recording window and the control bar's menu. The audio controls and the window management
 * are references and must exist; the recording window and the menu may be nullptr, and their calls
 * then do nothing or answer false. The object installs itself when made and takes itself out when
 * destroyed.
 */
#include "app/program/gui/ProgramWindowHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyRepeat.h"
#include "app/program/ControlBarMenu.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/RecordingWindow.h"

namespace program {

ProgramWindowHooks::ProgramWindowHooks(mode::TFormAudioSet& audioSet, WindowManager& windows,
                                       RecordingWindow* recording, ControlBarMenu* menu)
    : audioSet_(audioSet), windows_(windows), recording_(recording), menu_(menu)
{
    rxlogic::InstallWindowHooks(this);
}

ProgramWindowHooks::~ProgramWindowHooks()
{
    rxlogic::InstallWindowHooks(nullptr);
}

void ProgramWindowHooks::ApplyAfGain(int /*rx*/)
{
    // Both playback channels follow their gains at once.
    mode::ApplyAfGain();
}

void ProgramWindowHooks::ApplyMute(int kind, int rx, bool on)
{
    // Kind 0 mutes the receiver and every other value the PC side, so kinds 1 and 2 both give
    // MuteKind::Pc.
    mode::ApplyMute(kind == 0 ? mode::MuteKind::Receiver : mode::MuteKind::Pc, rx, on);
}

void ProgramWindowHooks::RedrawTunerChannel(int /*rx*/)
{
    // The next display cycle draws the channel and bank names anew.
    core::SetRefreshFlag();
}

bool ProgramWindowHooks::IsLongPressHeld(int rx) const
{
    return panels::IsLongPressArmed(rx);
}

void ProgramWindowHooks::RedrawWatchKeys()
{
    if (menu_)
        menu_->DrawWatchKeysPending();
}

void ProgramWindowHooks::HideSubDtmfWindow()
{
    if (ManagedWindow* window = windows_.Window(WindowRole::DtmfSub))
        window->Hide();
}

void ProgramWindowHooks::ToggleMcmEditor()
{
    windows_.ToggleWindow(WindowRole::Mcm);
}

bool ProgramWindowHooks::IsRecording(int rx) const
{
    return recording_ && recording_->IsRecording(rx);
}

void ProgramWindowHooks::StopRecording(int rx)
{
    // The false leaves out the stop sound.
    if (recording_)
        recording_->StopRecording(rx, false);
}

void ProgramWindowHooks::UpdateAudioControls()
{
    audioSet_.SetDialogData();
    if (recording_)
        recording_->UpdateControls();
}

void ProgramWindowHooks::SetWindowsEnabled(bool enabled)
{
    // Disabling takes one role to spare; the role count is passed because it stands for no window,
    // so none is spared.
    if (enabled)
        windows_.EnableAllWindows();
    else
        windows_.DisableWindowsExcept(WindowRoleCount);
}

} // namespace program
