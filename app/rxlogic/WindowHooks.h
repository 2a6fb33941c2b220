#pragma once

#include "app/rxlogic/DialogHooks.h"

#include <string_view>

namespace core {

// A memory channel: bank 0 to 25, channel 0 to 99.
struct MemoryLocation {
    int bank = 0;
    int channel = 0;
};

// What the receiver logic asks of the windows: redraws, the option dialogs,
// the recording and audio windows, the control bar and the memory-channel
// editor. The program installs the windows' answers; without windows the
// defaults below do nothing, and a question is answered with yes.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    // Mode panel.
    virtual void RedrawReceiver(int /*rx*/) {}
    // The AF-gain level of the receiver changed; the panel applies it.
    virtual void ApplyAfGain(int /*rx*/) {}
    // Stores and applies a mute of the receiver: the receiver's own (kind
    // 0, MuteR) or the PC playback's (kind 1, MuteP).
    virtual void ApplyMute(int /*kind*/, int /*rx*/, bool /*on*/) {}
    virtual void RefreshOptionDialogs(int rx);

    // Tuner: the channel and bank name shown for the receiver.
    virtual void RedrawTunerChannel(int /*rx*/) {}
    // An MCL or MW key of the receiver is held for its long press.
    virtual bool IsLongPressHeld(int /*rx*/) const { return false; }

    // Option dialogs: hidden safely even while being shown. By default the
    // installed dialogs (DialogHooks) answer.
    virtual void HideDialog(OptionDialog dialog, int rx);
    virtual bool IsDialogShown(OptionDialog dialog, int rx) const;
    virtual void HideScanSettingsFor(int rx);
    virtual void HideSubDtmfWindow() {}

    // Recording and audio windows.
    virtual bool IsRecording(int /*rx*/) const { return false; }
    // Ends the receiver's recording without the stop sound.
    virtual void StopRecording(int /*rx*/) {}
    virtual void UpdateAudioControls() {}

    // Control bar.
    // Makes MAIN (main 1) or SUB (main 0) the operated receiver; a change
    // hides the option dialogs and the scan settings dialog (but a scope
    // panel).
    virtual void SetOperatingReceiver(int main);
    // Redraws the menu keys once with the single-watch and diversity keys
    // shown as pending.
    virtual void RedrawWatchKeys() {}
    virtual void SetWindowsEnabled(bool /*enabled*/) {}

    // Memory-channel editor.
    virtual void SelectBank(int /*bank*/) {}
    // The channel the editor's RX Entry recalls and the one its MW writes.
    virtual MemoryLocation RxEntryChannel() const { return {}; }
    virtual MemoryLocation MwChannel() const { return {}; }
    // Open sheet editors commit their pending cell edits.
    virtual void CommitPendingEdits() {}
    // A channel of the live tables was written or cleared.
    virtual void ChannelChanged(MemoryLocation /*where*/) {}
    // Shows the keyed text in a warning box with OK and Cancel; true on OK.
    virtual bool ConfirmGTexMessage(std::string_view /*key*/) { return true; }
};

// The hooks in force: the installed ones, else the defaults.
WindowHooks& Windows();

// nullptr restores the defaults.
void InstallWindowHooks(WindowHooks* hooks);

} // namespace core
