#pragma once

#include "app/program/ControlBarHooks.h"

namespace digital {
class DigitalReception;
}
namespace mode {
class TFormAudioSet;
}
namespace settings {
class OptionDialogs;
class SettingsDialogs;
}
namespace slowdata {
class indSlowOut;
}

namespace program {

class ComponentPanels;
class ControlBarAudio;
class EditorWindows;
class RecordWindows;
class RecordingWindow;
class TForm1;
class WindowManager;

// The control bar's hooks answered by the parts of the program that exist:
// the settings dialogs, the digital-reception handlers, the slow-data
// output and, with the control bar's window, its audio engine, the window
// management, the panels' timer steps, the editors' windows, the Audio
// Setting window, the recording window, the record windows and the option
// dialogs; the rest keep their defaults. Installed while it lives.
class ProgramHooks final : public ControlBarHooks {
public:
    struct Parts {
        settings::SettingsDialogs& dialogs;
        digital::DigitalReception& reception;
        slowdata::indSlowOut& slowDataOutput;
        // The control bar, whose window management arranges the panels;
        // nullptr without windows.
        TForm1* controlBar = nullptr;
        // The panels the heartbeat steps; nullptr without them.
        ComponentPanels* panels = nullptr;
        mode::TFormAudioSet* audioSet = nullptr;
        // The clone window and the list editors; nullptr without.
        EditorWindows* editors = nullptr;
        RecordingWindow* recording = nullptr;
        // The windows of digital receptions; nullptr without.
        RecordWindows* records = nullptr;
        // The scan dialog among them; nullptr without.
        const settings::OptionDialogs* optionDialogs = nullptr;
    };

    explicit ProgramHooks(Parts parts);
    ~ProgramHooks() override;
    ProgramHooks(const ProgramHooks&) = delete;
    ProgramHooks& operator=(const ProgramHooks&) = delete;

    void OnDigitalEvent(uint32_t code) override;
    void OnDvSlowData() override;
    bool OpenSlowDataOutput(int com, int baud) override;
    void SlowDataOutputStep() override;
    void StopCallLogs() override;

    bool ShowPortDialog(LinkSession& session) override;
    void ShowDigitalPages(bool dstar, bool p25) override;
    void ReloadSettingsDialog() override;
    void SaveScanBankSelections() override;

    int WaveOutDeviceCount() const override;
    std::string OpenAudioInput(int device, int rate, int channels) override;
    std::string OpenAudioOutput(int rate, int channels) override;
    bool IsAudioOpen() const override;
    void StartMonitor() override;
    void CloseAudio() override;
    bool HasCaptureError() const override;
    void ReloadAudioControls(bool audioOn) override;
    void RecordingClockStep() override;
    void ScopeStep() override;
    void ScopeStepAfterFlush() override;
    void MeterScanBlink() override;

    bool IsCloneWindowVisible() const override;
    void RaiseCloneWindow() override;
    bool QueryEditorsSaveChanges() override;
    void KeepEditorsUnsavedChanges() override;
    void ReopenEditorFiles() override;
    void HideEditorWindows() override;
    void ApplyCloneModelChange() override;
    void CloneTransferStep() override;
    void CancelCloneJob() override;
    void ApplyModelLayout() override;
    void UpdateWindowTitles(const std::string& title) override;
    void ShowPanelsAfterPowerOn() override;
    void HideAllWindows() override;
    void RememberVisiblePanels() override;
    void KeepDspPanelClosed() override;
    void KeepSubDtmfWindowClosed() override;
    void ApplyPanelMode(int mode) override;
    void DetectDockedComponents() override;
    void SaveCallRecords() override;

private:
    // The control bar's audio engine; nullptr without the control bar.
    ControlBarAudio* Audio() const;
    // Runs the call on the window management when there is one.
    template <class Call>
    void OnWindows(Call call);

    Parts parts_;
};

} // namespace program
