#pragma once

namespace rxlogic {

// What the receiver logic asks of the windows: redraws, the recording and
// audio windows and the control bar. The program installs the windows'
// answers; without windows the defaults below do nothing. The option
// dialogs answer through DialogHooks, the memory-channel editor through
// MemoryEditorHooks.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    // Mode panel.
    // The AF-gain level of the receiver changed; the panel applies it.
    virtual void ApplyAfGain(int /*rx*/) {}
    // Stores and applies a mute of the receiver: the receiver's own (kind
    // 0, MuteR) or the PC playback's (kind 1, MuteP).
    virtual void ApplyMute(int /*kind*/, int /*rx*/, bool /*on*/) {}

    // Tuner: the channel and bank name shown for the receiver.
    virtual void RedrawTunerChannel(int /*rx*/) {}
    // An MCL or MW key of the receiver is held for its long press.
    virtual bool IsLongPressHeld(int /*rx*/) const { return false; }

    virtual void HideSubDtmfWindow() {}
    // Shows the multi-channel-monitor list editor, or hides it when shown.
    virtual void ToggleMcmEditor() {}

    // Recording and audio windows.
    virtual bool IsRecording(int /*rx*/) const { return false; }
    // Ends the receiver's recording without the stop sound.
    virtual void StopRecording(int /*rx*/) {}
    virtual void UpdateAudioControls() {}

    // Control bar.
    // Makes MAIN (main 1) or SUB (main 0) the operated receiver, whose bank
    // the memory-channel editor shows; a change hides the option dialogs
    // and the scan settings dialog (but a scope panel).
    virtual void SetOperatingReceiver(int main);
    // Redraws the menu keys once with the single-watch and diversity keys
    // shown as pending.
    virtual void RedrawWatchKeys() {}
    virtual void SetWindowsEnabled(bool /*enabled*/) {}
};

// The hooks in force: the installed ones, else the defaults.
WindowHooks& Windows();

// nullptr restores the defaults.
void InstallWindowHooks(WindowHooks* hooks);

} // namespace rxlogic
