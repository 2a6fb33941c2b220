#pragma once

#include "app/rxlogic/WindowHooks.h"

namespace mode {
class TFormAudioSet;
}

namespace program {

class ControlBarMenu;
class RecordingWindow;
class WindowManager;

// The receiver logic's window hooks answered by the program's windows: the
// mode panel's AF-gain and mute bookkeeping, the tuner's channel redraw and
// its armed long presses, the control bar's menu keys, the Audio Setting
// window's controls, the recordings of the recording window and the SUB DTMF window
// through the window management; the rest keep their defaults. Installed
// while it lives.
class ProgramWindowHooks final : public rxlogic::WindowHooks {
public:
    ProgramWindowHooks(mode::TFormAudioSet& audioSet, WindowManager& windows, RecordingWindow* recording = nullptr,
                       ControlBarMenu* menu = nullptr);
    ~ProgramWindowHooks() override;
    ProgramWindowHooks(const ProgramWindowHooks&) = delete;
    ProgramWindowHooks& operator=(const ProgramWindowHooks&) = delete;

    void ApplyAfGain(int rx) override;
    void ApplyMute(int kind, int rx, bool on) override;
    void RedrawTunerChannel(int rx) override;
    bool IsLongPressHeld(int rx) const override;
    void RedrawWatchKeys() override;
    void HideSubDtmfWindow() override;
    void ToggleMcmEditor() override;
    bool IsRecording(int rx) const override;
    void StopRecording(int rx) override;
    void UpdateAudioControls() override;
    // The clone transfer: every managed window disabled while it runs.
    void SetWindowsEnabled(bool enabled) override;

private:
    mode::TFormAudioSet& audioSet_;
    WindowManager& windows_;
    RecordingWindow* recording_;
    ControlBarMenu* menu_;
};

} // namespace program
