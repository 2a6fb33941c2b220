/*
 * Takes the receiver through power-on and power-off and keeps link, audio, engines, panels and
 * timers in step. PowerOn picks a port, opens the link and identifies the receiver, and the later
 * stages build on the model and options found. PowerOff takes everything down and hides the
 * windows; PowerOffAfterLinkFailure does a smaller part and leaves LinkPowered set. The stages
 * share the LinkSession and the global Common, Ram and ControlBar, where LinkPowered tells that a
 * link was opened and PowerOnComplete that its power-on has run to the end.
 */
#include "app/panels/KeyRepeat.h"
#include "app/program/PowerControl.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/CoreClock.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/program/CommandFlush.h"
#include "app/program/ControlBarHooks.h"
#include "app/program/Identification.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <iterator>

namespace program {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int32_t kLinkMachineType = 1;
constexpr int kWxRegions[] = {6, 14};
constexpr int kRegion6 = 6;
constexpr int kAutoRate = 44100;
constexpr int kOutputRate = 44100;
// By the stored sampling-rate index of a manual port.
constexpr int kManualRates[] = {44100, 22050, 11025};
constexpr int32_t kNoiseReductionLevel = 1;
// A speaker state no update gives, so that the next one is sent.
constexpr int32_t kSpeakerUnknown = 255;

constexpr const char* kRecordingError = "Recording device error.\n";
constexpr const char* kReproductionError = "Reproduction device error.\n";
constexpr const char* kSlowDataError =
    "Cannot open COM Port. (for Slow data)\nSlow data output function is turned Off.";

void ResetCallIndications()
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        BarHooks().ResetCallIndications(rx);
}

// A SUB frequency kept aside while SUB could not run comes back.
void RestoreParkedFrequencies()
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        core::ram_rx_s& state = core::Ram.rx[rx];
        // Only a frequency of 0 is replaced, and the parked copy is cleared so that it comes back
        // once.
        if (core::Sys[rx].Freq == 0 && state.ParkedFreq != 0) {
            core::Sys[rx].Freq = state.ParkedFreq;
            state.ParkedFreq = 0;
        }
    }
}

int SamplingRateOf(bool manual, int32_t index)
{
    // The stored index counts for a manual port only: there 2 gives 11025, while a negative index
    // or 3 falls back to 44100.
    if (!manual || index < 0 || index >= int(std::size(kManualRates)))
        return kAutoRate;
    return kManualRates[index];
}

} // namespace

void ResetDtmfDecodeState()
{
    for (core::dtmf_s& dtmf : core::Dtmf) {
        dtmf.DtmfArmed = 1;
        dtmf.DtmfDigitCount = 0;
        dtmf.DtmfDecodedText.clear();
        std::fill(std::begin(dtmf.DtmfDigits), std::end(dtmf.DtmfDigits), '\0');
    }
}

PowerControl::PowerControl(const Parts& parts)
    : parts_(parts)
{
}

bool PowerControl::IsManualPort() const
{
    return core::Common.PortSelType == 1;
}

void PowerControl::PowerOn()
{
    LinkSession& session = parts_.session;
    // Kept before identification can overwrite mtype, so that IdentifyReceiver can tell whether
    // the model changed.
    const int previousModel = core::Common.mtype;
    session.UnknownCpu = 0;
    CallRx<RxSlot::RsSetMachineType>(core::RxMain, kLinkMachineType);
    session.ComPort = 0;
    session.WaveInDevice = -1;
    // A link still marked as powered is not opened a second time; the watchdog clears the mark
    // before it asks for a new power-on.
    if (rxlogic::ControlBar.LinkPowered)
        return;

    ResetReceiverStatus();
    ResetCallIndications();
    core::Ram.DiversityStatus = 0;
    parts_.portWatch.Forget();
    const bool manual = IsManualPort();
    // Without a port there is nothing to power: no link, no audio, no heartbeat.
    if (!parts_.ports.Choose(manual))
        return;

    // Until this is set again at the end, the watchdog's handler returns at once. Its timer
    // already runs during the later stages, and an error box there must not be joined by a
    // link-failure box.
    rxlogic::ControlBar.PowerOnComplete = 0;
    core::SetSendFlag();
    CommandFlush();

    rxlogic::ControlBar.LinkPowered = 1;
    CallRx<RxSlot::RsSetComportNum>(core::RxMain, session.ComPort);
    // The watch begins before the receiver is powered, so a port pulled out during power-on is
    // noticed when the watchdog next judges the link.
    parts_.portWatch.Watch(session.ComPort);
    CallRx<RxSlot::RsPowerOn>(core::RxMain, manual ? kManualAnswerMs : kAutoAnswerMs);
    parts_.watchdogTimer.Start(kWatchdogPeriodMs);

    // Has to come before audio and option units: it settles the model that gives the channel
    // count, and the unit and matrix flags that ApplyOptionUnits reads.
    IdentifyReceiver(previousModel);
    OpenAudio();
    BarHooks().ReopenEditorFiles();
    ApplyOptionUnits();
    BarHooks().ApplyCloneModelChange();
    BarHooks().ShowPanelsAfterPowerOn();
    ResumeEngines();
    core::Ram.SpeakerOn = kSpeakerUnknown;
    rxlogic::UpdateSpeakerState();
    ResetDtmfDecodeState();
    OpenSlowDataOutput();

    // The heartbeat starts only after the stages above have set up the state, and the completion
    // mark then lets the watchdog judge the link.
    parts_.heartbeat.Start();
    rxlogic::ControlBar.PowerOnComplete = 1;
    MarkAllDirty();
}

void PowerControl::IdentifyReceiver(int previousModel)
{
    const IdentityAnswers answers =
        PollIdentity(IsManualPort() ? kManualIdentifyMs : kAutoIdentifyMs, parts_.passLinkEvents);
    const Identification identity = ApplyIdentity(answers);
    parts_.session.UnknownCpu = identity.unknownCpu;

    // Read after ApplyIdentity, which may have changed the model. A dual model takes up the saved
    // preference; a single one has dual operation forced off, with DualPref left as it is.
    core::Common.Dual = core::IsDualModel() ? core::Common.DualPref : 0;
    if (!core::Common.Dual)
        rxlogic::Windows().SetOperatingReceiver(1);
    rxlogic::ReapplyToneSettings();
    parts_.modelIdentified();
    if (core::Common.mtype != previousModel)
        BarHooks().ApplyModelLayout();

    core::Ram.Region6 = identity.region == kRegion6;
    // ApplyIdentity only returns the region; it takes effect here. The last argument relies on the
    // band-plan flag that ApplyIdentity has just derived from the matrix.
    core::ApplyRegionDefaults(identity.region,
                              {parts_.lists, parts_.tuning, parts_.restored, rxlogic::ControlBar.ExclusionBypass != 0});
}

void PowerControl::OpenAudio()
{
    ControlBarHooks& hooks = BarHooks();
    const int channels = core::IsDualModel() ? 2 : 1;
    // With a single output device, or none, neither the output nor the monitor is started.
    const bool routeToSpeaker = hooks.WaveOutDeviceCount() > 1;
    if (core::Common.UsbAudEna == 1) {
        const int rate = SamplingRateOf(IsManualPort(), parts_.session.SamplingRate);
        // The hooks report failure by a text, and an empty one means success. The output is tried
        // only after the input has opened.
        std::string error = hooks.OpenAudioInput(parts_.session.WaveInDevice, rate, channels);
        if (!error.empty()) {
            parts_.prompts.Show(kRecordingError + error, core::PromptIcon::Error, core::PromptButtons::Ok);
        } else if (routeToSpeaker) {
            error = hooks.OpenAudioOutput(kOutputRate, channels);
            if (!error.empty()) {
                // An output that fails takes the input down too, and does so before the box waits
                // for the user.
                hooks.CloseAudio();
                parts_.prompts.Show(kReproductionError + error, core::PromptIcon::Error, core::PromptButtons::Ok);
            }
        }
    }
    // Asking the hooks covers each way to end without audio: switched off, a failed input or a
    // failed output.
    const bool audioOn = hooks.IsAudioOpen();
    if (!audioOn)
        rxlogic::ControlBar.PcAudio = 0;
    hooks.ReloadAudioControls(audioOn);
    if (routeToSpeaker && core::Common.UsbAudEna == 1)
        hooks.StartMonitor();
}

void PowerControl::ApplyOptionUnits()
{
    const auto& units = rxlogic::ControlBar.Units;
    // Without the unit its functions are switched off and the level set to 1, and the send flag is
    // raised for the changed settings.
    if (!units.Dsp) {
        core::DspSet.Dsp = core::DspSet.Anf = core::DspSet.Nr = 0;
        core::DspSet.NrLevel = kNoiseReductionLevel;
        core::SetSendFlag();
        BarHooks().KeepDspPanelClosed();
    }
    if (!units.Dtmf2 || !core::IsDualModel())
        BarHooks().KeepSubDtmfWindowClosed();
    // These options come from the matrix byte, not from the fitted units, and count on a dual
    // model only.
    const bool dstarPage = core::Ram.DvOption && core::IsDualModel();
    const bool p25Page = core::Ram.P25Option && core::IsDualModel();
    // Clearing the switch here makes OpenSlowDataOutput, which runs later in PowerOn, return
    // without opening a port.
    if (!dstarPage)
        core::Setting.dv.SlowOn = 0;
    BarHooks().ShowDigitalPages(dstarPage, p25Page);
}

void PowerControl::ResumeEngines()
{
    if (core::ScopeSet.On) {
        core::CoreClock().Sleep(kScopeResumeDelayMs);
        BarHooks().StartScope();
    }
    core::SetRefreshFlag();
    const bool wxRegion = std::find(std::begin(kWxRegions), std::end(kWxRegions), core::Ram.Region) !=
                          std::end(kWxRegions);
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        if (core::Sys[rx].Afc)
            BarHooks().SetAfcEnabled(rx, true);
        // WxOn was noted by StopEngines at the last power-down, so a watch running then resumes,
        // provided the region is 6 or 14.
        if (core::ScanSet[rx].WxOn && wxRegion)
            BarHooks().StartWxWatch(rx);
    }
}

void PowerControl::OpenSlowDataOutput()
{
    core::setting_s::Dv& dv = core::Setting.dv;
    // The port is tried only when the output is switched on; the rest handles a failed opening.
    if (!dv.SlowOn || BarHooks().OpenSlowDataOutput(dv.SlowCom, dv.SlowBaud))
        return;
    // The switch goes off before the dialog is reloaded, so that the dialog shows the new state
    // while the box is open.
    dv.SlowOn = 0;
    BarHooks().ReloadSettingsDialog();
    parts_.prompts.Show(kSlowDataError, core::PromptIcon::Warning, core::PromptButtons::Ok);
}

void PowerControl::StopEngines()
{
    ControlBarHooks& hooks = BarHooks();
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        // Must be read before StopWxWatch below; ResumeEngines uses it to start the watch again.
        core::ScanSet[rx].WxOn = hooks.IsWxWatchEnabled(rx);
        hooks.SetPrioOn(rx, false);
        rxlogic::Engines().LeaveWxChannel(rx);
        rxlogic::Engines().StopScan(rx);
        rxlogic::Engines().ClearPocketBeep(rx);
        hooks.StopWxWatch(rx);
        hooks.SetAfcEnabled(rx, false);
        // Each receiver's turn clears the reasons of both.
        rxlogic::ClearMuteReasons();
        rxlogic::ClearSmeterHideReasons();
        rxlogic::ClearBusyHideReasons();
        hooks.ResetCallIndications(rx);
    }
    hooks.StopMcm();
    hooks.StopScope();
}

void PowerControl::StopRecordings()
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        if (rxlogic::Windows().IsRecording(rx))
            rxlogic::Windows().StopRecording(rx);
    }
}

void PowerControl::PowerOff()
{
    // Played first, before the link and the audio are closed.
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, core::RxMain);
    // Stopped before the engines, so that no heartbeat tick works on a half-stopped state.
    parts_.heartbeat.Stop();
    ResetReceiverStatus();
    StopEngines();
    if (rxlogic::ControlBar.LinkPowered)
        CallRx<RxSlot::RsPowerOff>(core::RxMain);
    parts_.watchdogTimer.Stop();
    parts_.portWatch.Forget();
    BarHooks().HideAllWindows();
    StopRecordings();
    BarHooks().CloseAudio();
    rxlogic::CancelTenKeyEntry();
    BarHooks().StopCallLogs();
    rxlogic::ControlBar.LinkPowered = 0;
    // IdentifyReceiver reads the preference back at the next power-on. On a single model Dual has
    // been forced to 0, and saving that would lose the user's choice.
    if (core::IsDualModel())
        core::Common.DualPref = core::Common.Dual;
    RestoreParkedFrequencies();
    ResetDtmfDecodeState();
    core::SetRefreshFlag();
    panels::StopKeyRepeat();
}

// LinkPowered stays set, so PowerOn refuses until the watchdog's retry clears it. Unlike PowerOff,
// this neither hides the windows nor saves the dual preference.
void PowerControl::PowerOffAfterLinkFailure()
{
    parts_.heartbeat.Stop();
    StopEngines();
    if (rxlogic::ControlBar.LinkPowered)
        CallRx<RxSlot::RsPowerOff>(core::RxMain);
    parts_.watchdogTimer.Stop();
    parts_.portWatch.Forget();
    StopRecordings();
    BarHooks().RememberVisiblePanels();
    BarHooks().CloseAudio();
    core::SetRefreshFlag();
}

} // namespace program
