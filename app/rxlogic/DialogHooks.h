#pragma once

namespace rxlogic {

// The option dialogs that show one receiver's settings.
enum class OptionDialog { Tsql, Dtcs, Train, Dstar, P25, Offset, UserTs };

// The scan settings dialog's panels.
enum ScanPanelKind {
    ScanPanelProgram = 0,
    ScanPanelAutoMw = 1,
    ScanPanelMemory = 2,
    ScanPanelPriority = 3,
    ScanPanelDelay = 4,
    ScanPanelScopeFreq = 5,
    ScanPanelWxAlert = 6,
    ScanPanelScopeTime = 7,
};

// The option dialogs and the scan settings dialog as the key layer, the
// receiver logic and the band scope reach them. The program installs the
// dialogs; until then nothing opens and nothing is shown.
class DialogHooks {
public:
    virtual ~DialogHooks() = default;

    // The tone, DTCS, train and digital-squelch dialogs show the operated
    // receiver; the user-step and offset dialogs the receiver they were
    // opened for, and reopen at its key.
    virtual void ShowOptionDialog(OptionDialog /*dialog*/, int /*rx*/) {}
    // Hides the dialog when it shows the receiver, safely even while it is
    // being shown.
    virtual void HideOptionDialog(OptionDialog /*dialog*/, int /*rx*/) {}
    virtual bool IsOptionDialogShown(OptionDialog /*dialog*/, int /*rx*/) const { return false; }
    // The dialogs that show the receiver fill their fields again.
    virtual void RefreshOptionDialogs(int /*rx*/) {}

    virtual void ShowScanSettings(int /*rx*/, int /*kind*/) {}
    // Hides the scan settings dialog, except a scope panel when asked to
    // keep those.
    virtual void HideScanSettings(bool /*keepScopePanels*/) {}
    virtual void HideScanSettingsFor(int /*rx*/) {}
    // The panel the visible scan settings dialog shows; -1 while hidden.
    virtual int ShownScanPanel() const { return -1; }
    // A receiver's priority channel view or weather channel park changed:
    // the scan settings dialog's watch buttons follow.
    virtual void UpdateWatchButtons() {}
    // The scan settings dialog fills its controls from the operating state.
    virtual void RefreshScanSettings() {}
};

// The hooks in force: the installed ones, else the defaults.
DialogHooks& Dialogs();

// nullptr restores the defaults.
void InstallDialogHooks(DialogHooks* hooks);

} // namespace rxlogic
