/*
 * Takes the place of the modules the control bar calls through its hooks, so a test can check
 * which calls came and in what order. Most overrides append one line of text to the inherited
 * request log, and those that must give an answer return a public field the test has set
 * beforehand. The const queries answer without logging, so asking them leaves no trace between the
 * logged requests. The scan tick and the scope step can also pass the call on to the base class,
 * which does its own work after the request has been logged.
 */
#pragma once

#include "app/program/ControlBarHooks.h"
#include "app/program/LinkSession.h"
#include "support/FakeReceiverHooks.h"

#include <functional>
#include <string>

namespace program_testing {

using testing_support::Request;

// The neighbours of the control bar as a log of what they were asked, with
// answers the test sets. Installed while it lives.
class FakeBarHooks final : public program::ControlBarHooks, public testing_support::RequestLog {
public:
    // The fields below already hold their defaults when this body runs, so a hook called straight
    // after installation gets a defined answer.
    FakeBarHooks() { program::InstallControlBarHooks(this); }
    // Sets the installed hooks to null and does not put back earlier ones, so two of these must
    // not overlap: the end of either would leave the other uninstalled.
    ~FakeBarHooks() override { program::InstallControlBarHooks(nullptr); }

    int waveOutDevices = 0;
    std::string inputError;
    std::string outputError;
    // Independent of the open and close calls, which only log: a test that needs the audio to
    // count as open after OpenAudioInput sets this itself.
    bool audioOpen = false;
    bool captureError = false;
    bool cloneVisible = false;
    bool editorsAgree = true;
    // Indexed directly by receiver, so rx must be 0 or 1. StartWxWatch and StopWxWatch do not
    // change it.
    bool wxEnabled[2]{};
    bool slowDataOpens = true;
    // The scan ticks and the band scope's steps also run the program's
    // engines.
    bool runEngines = false;
    // The port dialog: fills in the session and gives OK, or is cancelled.
    std::function<bool(program::LinkSession&)> portDialog = [](program::LinkSession&) { return false; };

    int WaveOutDeviceCount() const override { return waveOutDevices; }
    std::string OpenAudioInput(int device, int rate, int channels) override
    {
        // The arguments are joined without spaces: device 0, rate 8000 and one channel give
        // "OpenAudioInput(0,8000,1)", and a lookup must use exactly that text.
        Add("OpenAudioInput(" + std::to_string(device) + "," + std::to_string(rate) + "," + std::to_string(channels) + ")");
        return inputError;
    }
    std::string OpenAudioOutput(int rate, int channels) override
    {
        Add("OpenAudioOutput(" + std::to_string(rate) + "," + std::to_string(channels) + ")");
        return outputError;
    }
    bool IsAudioOpen() const override { return audioOpen; }
    void StartMonitor() override { Add("StartMonitor"); }
    void CloseAudio() override { Add("CloseAudio"); }
    bool HasCaptureError() const override { return captureError; }
    void ReloadAudioControls(bool on) override { Add(Request("ReloadAudioControls", on)); }

    bool IsCloneWindowVisible() const override { return cloneVisible; }
    void RaiseCloneWindow() override { Add("RaiseCloneWindow"); }
    bool QueryEditorsSaveChanges() override
    {
        Add("QueryEditorsSaveChanges");
        return editorsAgree;
    }
    void ReopenEditorFiles() override { Add("ReopenEditorFiles"); }
    void HideEditorWindows() override { Add("HideEditorWindows"); }
    void ApplyCloneModelChange() override { Add("ApplyCloneModelChange"); }
    void CloneTransferStep() override { Add("CloneTransferStep"); }

    void ApplyModelLayout() override { Add("ApplyModelLayout"); }
    void UpdateWindowTitles(const std::string& title) override { Add("UpdateWindowTitles " + title); }
    void ShowPanelsAfterPowerOn() override { Add("ShowPanelsAfterPowerOn"); }
    void HideAllWindows() override { Add("HideAllWindows"); }
    void RememberVisiblePanels() override { Add("RememberVisiblePanels"); }
    void KeepDspPanelClosed() override { Add("KeepDspPanelClosed"); }
    void KeepSubDtmfWindowClosed() override { Add("KeepSubDtmfWindowClosed"); }
    void ApplyPanelMode(int mode) override { Add(Request("ApplyPanelMode", mode)); }
    // The argument is left out of the log, so updates with different flags count as the same
    // request.
    void UpdateLcd(uint8_t) override { Add("UpdateLcd"); }
    void ForceLcdUpdate() override { Add("ForceLcdUpdate"); }

    // Run at each band-scope step, as the heartbeat's work after its flush.
    std::function<void()> atScopeStep = [] {};

    void ScopeStep() override
    {
        // Logged first, so whatever atScopeStep or the engines request in turn stands after
        // "ScopeStep" in the log. The test's callback runs before the engines and can prepare the
        // state they work on.
        Add("ScopeStep");
        atScopeStep();
        // The qualified name calls the base version directly; a plain ScopeStep() would come back
        // to this override and recurse without end.
        if (runEngines)
            program::ControlBarHooks::ScopeStep();
    }
    void MeterScanBlink() override { Add("MeterScanBlink"); }
    void ModePanelPoll() override { Add("ModePanelPoll"); }
    void RecordingClockStep() override { Add("RecordingClockStep"); }
    void TunerBlink() override { Add("TunerBlink"); }

    void ScanTick(int rx) override
    {
        Add(Request("ScanTick", rx));
        if (runEngines)
            program::ControlBarHooks::ScanTick(rx);
    }
    void PrioTask(int rx) override { Add(Request("PrioTask", rx)); }
    // The switch state goes into the request's name and the receiver into its argument, so turning
    // it on for receiver 1 logs "PrioOn(1)".
    void SetPrioOn(int rx, bool on) override { Add(Request(on ? "PrioOn" : "PrioOff", rx)); }
    void McmTask() override { Add("McmTask"); }
    void StopMcm() override { Add("StopMcm"); }
    void AfcTask(int rx) override { Add(Request("AfcTask", rx)); }
    void SetAfcEnabled(int rx, bool on) override { Add(Request(on ? "AfcOn" : "AfcOff", rx)); }
    void WxTask(int rx) override { Add(Request("WxTask", rx)); }
    bool IsWxWatchEnabled(int rx) const override { return wxEnabled[rx]; }
    void StartWxWatch(int rx) override { Add(Request("StartWxWatch", rx)); }
    void StopWxWatch(int rx) override { Add(Request("StopWxWatch", rx)); }
    void CheckPocketBeep(int rx) override { Add(Request("CheckPocketBeep", rx)); }

    void ApplyScopeMuteRequests(bool on) override { Add(Request("ApplyScopeMuteRequests", on)); }
    void ClearScopeLevels() override { Add("ClearScopeLevels"); }
    void StartScope() override { Add("StartScope"); }
    void StopScope() override { Add("StopScope"); }

    // The reading becomes part of the name, ahead of the receiver: reading 12 on receiver 0 gives
    // "UpdateMeterHold12(0)".
    void UpdateMeterHold(int32_t reading, int rx) override { Add(Request("UpdateMeterHold" + std::to_string(reading), rx)); }
    void PollDtmfDecoder(int rx) override { Add(Request("PollDtmfDecoder", rx)); }

    void OnDigitalEvent(uint32_t code) override { Add(Request("OnDigitalEvent", int(code))); }
    void OnDvSlowData() override { Add("OnDvSlowData"); }
    void PollCallIndications() override { Add("PollCallIndications"); }
    void ResetCallIndications(int rx) override { Add(Request("ResetCallIndications", rx)); }
    bool OpenSlowDataOutput(int com, int) override
    {
        // Only the port number is logged; the second argument is ignored.
        Add(Request("OpenSlowDataOutput", com));
        return slowDataOpens;
    }
    void SlowDataOutputStep() override { Add("SlowDataOutputStep"); }
    void StopCallLogs() override { Add("StopCallLogs"); }
    void SaveCallRecords() override { Add("SaveCallRecords"); }

    bool ShowPortDialog(program::LinkSession& session) override
    {
        // The callback gets the caller's own session by reference, so what it fills in is there
        // for the caller when this returns. It must not be an empty function, since calling one
        // throws.
        Add("ShowPortDialog");
        return portDialog(session);
    }
    // Packs both flags into one number, dstar as 2 and p25 as 1: dstar alone logs 2, p25 alone 1,
    // both 3 and neither 0.
    void ShowDigitalPages(bool dstar, bool p25) override { Add(Request("ShowDigitalPages", dstar * 2 + p25)); }
    void ReloadSettingsDialog() override { Add("ReloadSettingsDialog"); }
    void SaveScanBankSelections() override { Add("SaveScanBankSelections"); }

    // Counts entries equal to the whole text, arguments included: "ScanTick(0)" does not count
    // "ScanTick(1)", and "ScanTick" alone counts neither.
    int Count(const std::string& request) const
    {
        int count = 0;
        for (const std::string& r : Requests())
            count += r == request;
        return count;
    }
};

} // namespace program_testing
