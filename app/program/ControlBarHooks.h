#pragma once

#include <cstdint>
#include <string>

namespace program {

struct LinkSession;

// What the band-scope engine tells the command flush about the sweep it
// wants started.
struct ScopeRun {
    int32_t points = 0;
    int32_t dwell = 0;
    int32_t pitchHz = 0;
    bool paused = false;
    bool suspended = false;
};

// What the control bar asks of the windows and engines that other parts of
// the program provide: the audio engine, the editors and the clone window,
// the panels, the scan and watch engines, the digital-reception records and
// the settings dialogs. Each installs its answers; until then the defaults
// below do nothing, report nothing running, and a port choice is cancelled;
// the LCD's run the display engine, and the scan, watch, pocket-beep, call
// indication, band-scope and meter steps and switches run the installed
// engines, and the DTMF poll runs the receiver's decoder.
class ControlBarHooks {
public:
    virtual ~ControlBarHooks() = default;

    // Audio engine. The open functions give "" when the device opened, else
    // the engine's error text.
    virtual int WaveOutDeviceCount() const { return 0; }
    virtual std::string OpenAudioInput(int /*device*/, int /*rate*/, int /*channels*/) { return {}; }
    virtual std::string OpenAudioOutput(int /*rate*/, int /*channels*/) { return {}; }
    virtual bool IsAudioOpen() const { return false; }
    virtual void StartMonitor() {}
    // Stops the pass-through and closes input and output.
    virtual void CloseAudio() {}
    // A captured block came back short.
    virtual bool HasCaptureError() const { return false; }
    // The audio dialog: whether audio is on, then its controls and values.
    virtual void ReloadAudioControls(bool /*audioOn*/) {}

    // Editors and the clone window.
    virtual bool IsCloneWindowVisible() const { return false; }
    virtual void RaiseCloneWindow() {}
    // Asks the memory-channel, multi-channel-monitor and P25-ID editors in
    // turn about unsaved changes; false when one of them aborts.
    virtual bool QueryEditorsSaveChanges() { return true; }
    // Nobody is there to answer (a signal ends the program): the editors'
    // and the clone window's unsaved changes are kept in recovery files.
    virtual void KeepEditorsUnsavedChanges() {}
    virtual void ReopenEditorFiles() {}
    virtual void HideEditorWindows() {}
    virtual void ApplyCloneModelChange() {}
    // One step of the clone transfer and of its progress window.
    virtual void CloneTransferStep() {}
    // Ends a running clone job without a word, before the program closes.
    virtual void CancelCloneJob() {}

    // Panels and windows.
    virtual void ApplyModelLayout() {}
    virtual void UpdateWindowTitles(const std::string& /*title*/) {}
    virtual void ShowPanelsAfterPowerOn() {}
    virtual void HideAllWindows() {}
    // The DTMF, DSP, memory-channel and multi-channel-monitor windows note
    // whether they are visible, for the next power-on.
    virtual void RememberVisiblePanels() {}
    virtual void KeepDspPanelClosed() {}
    virtual void KeepSubDtmfWindowClosed() {}
    virtual void ApplyPanelMode(int /*mode*/) {}
    // Every window placed: which component panels touch one another.
    virtual void DetectDockedComponents() {}
    // The LCD redraw with the refresh flags taken for it; the forced one
    // rebuilds and redraws everything. By default the display engine runs
    // them, drawing through the painter the panels installed.
    virtual void UpdateLcd(uint8_t refresh);
    virtual void ForceLcdUpdate();

    // Timer steps of the panels run by the heartbeat.
    virtual void ScopeStep();
    // The step of a running scope after the command tick's flush, so that
    // the scope takes up at once the changes the flush passed on.
    virtual void ScopeStepAfterFlush();
    virtual void MeterScanBlink() {}
    virtual void ModePanelPoll();
    virtual void RecordingClockStep() {}
    virtual void TunerBlink();

    // Scan and watch engines.
    virtual void ScanTick(int rx);
    virtual void PrioTask(int rx);
    virtual void SetPrioOn(int rx, bool on);
    virtual void McmTask();
    virtual void StopMcm();
    virtual void AfcTask(int rx);
    virtual void SetAfcEnabled(int rx, bool on);
    virtual void WxTask(int rx);
    virtual bool IsWxWatchEnabled(int rx) const;
    virtual void StartWxWatch(int rx);
    virtual void StopWxWatch(int rx);
    virtual void CheckPocketBeep(int rx);

    // Band scope.
    virtual ScopeRun ScopeRunState() const;
    virtual bool IsScopeSweepRunning() const;
    virtual void ApplyScopeMuteRequests(bool on);
    virtual void ReadScopeSweep();
    virtual void ClearScopeLevels();
    virtual void StartScope();
    virtual void StopScope();

    // Meters and decoders polled by the command flush.
    virtual void UpdateMeterHold(int32_t reading, int rx);
    virtual void PollDtmfDecoder(int rx);

    // Digital receptions: the link events 3 to 9, the slow-data chunks,
    // the call indications' time-outs, the slow-data output and the logs.
    virtual void OnDigitalEvent(uint32_t /*code*/) {}
    virtual void OnDvSlowData() {}
    virtual void PollCallIndications();
    virtual void ResetCallIndications(int rx);
    virtual bool OpenSlowDataOutput(int /*com*/, int /*baud*/) { return true; }
    virtual void SlowDataOutputStep() {}
    virtual void StopCallLogs() {}
    // The record windows' and the P25 ID list's places, each record window's
    // records after its place.
    virtual void SaveCallRecords() {}

    // Settings dialogs. The port dialog, shown modally, stores the user's
    // choice in the session; false when it was cancelled.
    virtual bool ShowPortDialog(LinkSession& /*session*/) { return false; }
    virtual void ShowDigitalPages(bool /*dstar*/, bool /*p25*/) {}
    virtual void ReloadSettingsDialog() {}
    virtual void SaveScanBankSelections() {}
};

// The hooks in force: the installed ones, else the defaults.
ControlBarHooks& BarHooks();

// nullptr restores the defaults.
void InstallControlBarHooks(ControlBarHooks* hooks);

} // namespace program
