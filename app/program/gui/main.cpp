// DyxKest: remote control of the receiver. One instance at a time: a second
// start ends at once, without a word, with exit code 1. SIGTERM, SIGINT and
// SIGHUP close the program as its exit key does, with exit code 0.

#include "app/audio/ProgramSounds.h"
#include "app/core/DataFolder.h"
#include "app/core/TimerService.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/indVRig.h"
#include "app/dtmf/gui/DtmfRemoteActions.h"
#include "app/dtmf/gui/TFormDtmfMes.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/program/EngineCallIndications.h"
#include "app/program/ProgramObjects.h"
#include "app/program/SingleInstance.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/EndBySignal.h"
#include "app/program/gui/FaultBox.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/SystemBoxes.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/OptionDialogWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/program/gui/RecordWindows.h"
#include "app/program/gui/RecordingWindow.h"
#include "app/program/gui/TForm1.h"
#include "app/program/gui/TFormOpening.h"
#include "app/settings/gui/ControlBarShortcutTargets.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/settings/gui/ShortcutKeyFilter.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/slowdata/gui/TFormDvSlow.h"
#include "app/slowdata/indSlowOut.h"
#include "app/widgets/HintHidePause.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"

#include <QApplication>

#include <optional>

namespace {

constexpr int kAlreadyRunning = 1;

// The panels repaint small pictures up to a hundred times a second. On an X
// server, a window drawn through a shared-memory image waits for the server
// (a round trip) before it repaints a place that the server may still be
// copying, which each such repaint is; small pictures cost less sent in the
// request itself. A choice the user made in the environment stands.
void SendPicturesInRequests()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

int Run(QApplication& app)
{
    // First: the start-up may show boxes, and a signal then must still end
    // the program by its closing sequence.
    program::EndBySignal endBySignal;
    program::QtTimerService timers;
    core::InstallTimerService(&timers);
    program::InstallFaultBox();
    program::InstallSystemBoxes();
    const widgets::HintHidePause hintHidePause;
    {
        audio::ProgramSounds sounds(timers, platform::ProgramFolder());
        program::ProgramObjects objects;
        program::TForm1 controlBar(platform::Registry::Instance(),
                                   {platform::ProgramFolder(), core::GetUserDataFolder()});
        endBySignal.Attach(controlBar);
        // The windows below store their settings as they go at the end: the
        // file is written once, when they have all gone.
        std::optional<platform::Registry::Batch> closing;
        program::ControlBarLogic& logic = controlBar.Logic();
        program::MessageBoxPrompts prompts([&logic] { return logic.GetAppTitle(); }, &controlBar);
        settings::TFormPortSelect portSelect(settings::PortSources::Of(logic.PortSearch()), logic.Registry(), &controlBar);
        settings::TFormShortCut setting(logic.Registry(), prompts, &controlBar);
        settings::SettingsDialogs dialogs(portSelect, setting);
        program::OptionDialogWindows optionDialogs(controlBar, prompts);
        program::EngineCallIndications callIndications;
        digital::DigitalReception reception(digital::VRig(), callIndications);
        slowdata::indSlowOut slowDataOutput(prompts);
        slowdata::DvSlowLogic slowDataSettings(slowDataOutput, prompts, [&setting] { setting.SetDialogData(); });
        // Its own window: it disables the setting dialog while it is shown.
        slowdata::TFormDvSlow slowDataDialog(slowDataSettings, [&setting](bool on) { setting.setEnabled(on); });
        setting.SetSlowDataDialog(&slowDataDialog);
        program::ComponentPanels panels(controlBar, prompts);
        program::EditorWindows editors(controlBar, prompts);
        program::RecordWindows records(controlBar, prompts, core::GetUserDataFolder(), editors.CloneFolder());
        program::RecordingWindow recording(controlBar, prompts, core::GetUserDataFolder());
        mode::TFormAudioSet audioSet(logic.Registry(), platform::ProgramFolder(), core::GetUserDataFolder(),
                                     &controlBar);
        dtmf::TFormDtmfMes dtmfMessages(&controlBar);
        const dtmf::DtmfRemoteActions dtmfActions(dtmfMessages, sounds.Voices());
        // The dialogs the menu keys show and whose keys light while they show.
        program::QtManagedWindow settingWindow(setting, {});
        program::QtManagedWindow portWindow(portSelect, {});
        program::QtManagedWindow slowDataWindow(slowDataDialog, {});
        program::QtManagedWindow audioWindow(audioSet, {});
        program::QtManagedWindow dtmfMessageWindow(dtmfMessages, {});
        // The splash: once painted it hands the link over, restores the
        // layout and tables, and after its pause shows the control bar. Then
        // it is the about box.
        program::TFormOpening opening({[&logic] { return logic.GetAppTitle(); },
                                       [&logic] { return logic.AboutReceiver(); },
                                       [&controlBar] {
                                           controlBar.InitMainFormLink();
                                           controlBar.LoadStartupState();
                                       },
                                       [&controlBar] { controlBar.show(); }},
                                      logic.Japanese());
        program::QtManagedWindow openingWindow(opening, {});
        const program::ScopedRegistration registered(controlBar.Windows(),
                                                     {{program::WindowRole::ShortCut, settingWindow},
                                                      {program::WindowRole::PortSelect, portWindow},
                                                      {program::WindowRole::DvSlow, slowDataWindow},
                                                      {program::WindowRole::AudioSet, audioWindow},
                                                      {program::WindowRole::DtmfMes, dtmfMessageWindow},
                                                      {program::WindowRole::Opening, openingWindow}});
        const program::ProgramWindowHooks windowHooks(audioSet, controlBar.Windows(), &recording, &controlBar.Menu());
        const program::ProgramHooks hooks(
            {dialogs, reception, slowDataOutput, &controlBar, &panels, &audioSet, &editors, &recording, &records,
             &optionDialogs.Dialogs()});
        const settings::ControlBarShortcutTargets shortcutTargets(controlBar, recording.ShortcutActions());
        settings::ShortcutKeyFilter shortcutKeys(setting.List());
        shortcutKeys.Watch(controlBar, settings::ShortcutKeyFilter::When::WhilePowered);
        panels.WatchShortcutKeys(shortcutKeys);
        app.exec();
        closing.emplace(platform::Registry::Instance());
    }
    core::InstallTimerService(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const program::SingleInstance instance;
    if (!instance.Acquired())
        return kAlreadyRunning;
    SendPicturesInRequests();
    QApplication app(argc, argv);
    return Run(app);
}
