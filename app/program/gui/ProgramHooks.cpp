/*
 * Forwards the control bar's hook calls to the parts handed over at construction. Parts held by
 * reference are called directly; those held by pointer are tested on every call, since they may be
 * nullptr. Without its part a hook does nothing, gives a fixed answer or falls back on the
 * ControlBarHooks default. Most window calls go through OnWindows and the audio engine calls
 * through Audio, both of which start from the control bar pointer.
 */
#include "app/program/gui/ProgramHooks.h"

#include "app/digital/DigitalReception.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/program/ControlBarAudio.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/RecordWindows.h"
#include "app/program/gui/RecordingWindow.h"
#include "app/program/gui/TForm1.h"
#include "app/settings/gui/OptionDialogs.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/slowdata/indSlowOut.h"

namespace program {

// The parts are borrowed, not owned: what they refer to must outlive this object. They are stored
// before the body installs the hooks, so the first call finds them set.
ProgramHooks::ProgramHooks(Parts parts) : parts_(parts)
{
    InstallControlBarHooks(this);
}

ProgramHooks::~ProgramHooks()
{
    // Done while parts_ still exists, so that no later hook call lands in a destroyed object.
    InstallControlBarHooks(nullptr);
}

void ProgramHooks::OnDigitalEvent(uint32_t code)
{
    parts_.reception.OnLinkEvent(code);
}

void ProgramHooks::OnDvSlowData()
{
    parts_.reception.OnDvSlowData();
}

bool ProgramHooks::OpenSlowDataOutput(int com, int baud)
{
    return parts_.slowDataOutput.Open(com, baud);
}

void ProgramHooks::SlowDataOutputStep()
{
    parts_.slowDataOutput.Port().SendPending();
    parts_.slowDataOutput.CheckPort();
}

void ProgramHooks::StopCallLogs()
{
    if (parts_.records)
        parts_.records->StopCallLogs();
}

bool ProgramHooks::ShowPortDialog(LinkSession& session)
{
    return parts_.dialogs.ShowPortDialog(session);
}

void ProgramHooks::ShowDigitalPages(bool dstar, bool p25)
{
    parts_.dialogs.ShowDigitalPages(dstar, p25);
}

void ProgramHooks::ReloadSettingsDialog()
{
    parts_.dialogs.ReloadSettingsDialog();
}

void ProgramHooks::SaveScanBankSelections()
{
    if (parts_.optionDialogs)
        parts_.optionDialogs->SaveBankSelections();
}

ControlBarAudio* ProgramHooks::Audio() const
{
    return parts_.controlBar ? &parts_.controlBar->Logic().Audio() : nullptr;
}

int ProgramHooks::WaveOutDeviceCount() const
{
    // The default is named with its class to bypass virtual dispatch; a plain call here would come
    // back to this override without end.
    return Audio() ? Audio()->WaveOutDeviceCount() : ControlBarHooks::WaveOutDeviceCount();
}

std::string ProgramHooks::OpenAudioInput(int device, int rate, int channels)
{
    return Audio() ? Audio()->OpenInput(device, rate, channels) : ControlBarHooks::OpenAudioInput(device, rate, channels);
}

std::string ProgramHooks::OpenAudioOutput(int rate, int channels)
{
    return Audio() ? Audio()->OpenOutput(rate, channels) : ControlBarHooks::OpenAudioOutput(rate, channels);
}

bool ProgramHooks::IsAudioOpen() const
{
    return Audio() && Audio()->IsOpen();
}

void ProgramHooks::StartMonitor()
{
    if (Audio())
        Audio()->StartMonitor();
}

void ProgramHooks::CloseAudio()
{
    if (Audio())
        Audio()->Close();
}

bool ProgramHooks::HasCaptureError() const
{
    return Audio() && Audio()->HasCaptureError();
}

void ProgramHooks::RecordingClockStep()
{
    if (parts_.recording)
        parts_.recording->tmRecTimer();
}

void ProgramHooks::ReloadAudioControls(bool audioOn)
{
    if (!parts_.audioSet)
        return;
    // The new availability goes in before the controls are enabled and filled, so both of those
    // steps run with it already set.
    parts_.audioSet->SetPcAvailable(audioOn);
    parts_.audioSet->EnableControls();
    parts_.audioSet->SetDialogData();
}

void ProgramHooks::ScopeStep()
{
    // Without panels the default step runs instead. With them the scope's two timer handlers run
    // in turn; the step after a flush runs just the first, so it leaves the blink where it is.
    if (!parts_.panels) {
        ControlBarHooks::ScopeStep();
        return;
    }
    parts_.panels->Scope().Timer1Timer();
    parts_.panels->Scope().TimerBlinkTimer();
}

void ProgramHooks::ScopeStepAfterFlush()
{
    if (parts_.panels)
        parts_.panels->Scope().Timer1Timer();
    else
        ControlBarHooks::ScopeStepAfterFlush();
}

void ProgramHooks::MeterScanBlink()
{
    if (parts_.panels)
        parts_.panels->MeterScan().Timer1Timer();
}

// The call has finished when this returns, so a lambda may capture the caller's arguments by
// reference, as the title update does.
template <class Call>
void ProgramHooks::OnWindows(Call call)
{
    if (parts_.controlBar)
        call(parts_.controlBar->Windows());
}

bool ProgramHooks::IsCloneWindowVisible() const
{
    // Tests the pointer itself because this method is const and needs an answer, while OnWindows
    // is not const and returns nothing.
    return parts_.controlBar && parts_.controlBar->Windows().IsVisible(WindowRole::Clone);
}

void ProgramHooks::RaiseCloneWindow()
{
    OnWindows([](WindowManager& windows) {
        if (ManagedWindow* clone = windows.Window(WindowRole::Clone))
            clone->Raise();
    });
}

bool ProgramHooks::QueryEditorsSaveChanges()
{
    // Without editors there is nothing to ask about, so the answer is true and the query is not
    // made.
    return !parts_.editors || parts_.editors->QuerySaveChanges();
}

void ProgramHooks::KeepEditorsUnsavedChanges()
{
    if (parts_.editors)
        parts_.editors->KeepUnsavedChanges();
}

void ProgramHooks::ReopenEditorFiles()
{
    if (parts_.editors)
        parts_.editors->OpenLastFiles();
}

void ProgramHooks::HideEditorWindows()
{
    OnWindows([](WindowManager& windows) {
        // A role without a window is passed over and the others are still hidden. The clone window
        // is not in this list.
        for (const WindowRole role : {WindowRole::MemCh, WindowRole::ScanSet, WindowRole::Mcm, WindowRole::ShortCut})
            if (ManagedWindow* window = windows.Window(role))
                window->Hide();
    });
}

void ProgramHooks::ApplyCloneModelChange()
{
    if (parts_.editors)
        parts_.editors->Clone().Editor().ApplyModelChange();
}

void ProgramHooks::CloneTransferStep()
{
    if (parts_.editors)
        parts_.editors->Clone().CloneTransferStep();
}

void ProgramHooks::CancelCloneJob()
{
    if (parts_.editors)
        parts_.editors->Clone().Editor().JobManager().Cancel();
}

void ProgramHooks::ApplyModelLayout()
{
    if (parts_.controlBar)
        parts_.controlBar->ApplyModelLayout();
}

void ProgramHooks::UpdateWindowTitles(const std::string& title)
{
    // The two updates are independent: without the control bar the editors still get the title,
    // and the other way round.
    OnWindows([&](WindowManager& windows) { windows.UpdateWindowTitles(title); });
    if (parts_.editors)
        parts_.editors->UpdateTitles(title);
}

void ProgramHooks::ShowPanelsAfterPowerOn()
{
    OnWindows([](WindowManager& windows) { windows.ShowPanelsAfterPowerOn(); });
}

void ProgramHooks::HideAllWindows()
{
    OnWindows([](WindowManager& windows) { windows.HideAllWindows(); });
}

void ProgramHooks::RememberVisiblePanels()
{
    OnWindows([](WindowManager& windows) { windows.RememberVisiblePanels(); });
}

void ProgramHooks::KeepDspPanelClosed()
{
    OnWindows([](WindowManager& windows) { windows.KeepClosed(WindowRole::Dsp); });
}

void ProgramHooks::KeepSubDtmfWindowClosed()
{
    OnWindows([](WindowManager& windows) { windows.KeepClosed(WindowRole::DtmfSub); });
}

void ProgramHooks::DetectDockedComponents()
{
    // The control bar does the detecting but reads the panels' docking, so both must exist.
    if (parts_.controlBar && parts_.panels)
        parts_.controlBar->Init().DetectDockedComponents(parts_.panels->Docking());
}

void ProgramHooks::SaveCallRecords()
{
    if (parts_.controlBar)
        parts_.controlBar->Init().SaveCallRecords();
}

void ProgramHooks::ApplyPanelMode(int mode)
{
    OnWindows([mode](WindowManager& windows) { windows.SetPanelMode(mode); });
}

} // namespace program
