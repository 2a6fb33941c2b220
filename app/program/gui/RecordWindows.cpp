/*
 * Builds the call record, message and terminal windows, wraps each for the window management and
 * registers the wrappers by role. The panels share one prompt source, and the two call record
 * panels also share a file chooser.
 */
#include "app/program/gui/RecordWindows.h"

#include "app/digital/indVRig.h"
#include "app/program/gui/TForm1.h"

#include <initializer_list>

namespace program {

// The initialisers rely on the declaration order: the chooser exists before the panels that use
// it, and each panel before its wrapper. The registration comes last, so it is destroyed first,
// while the windows it names still exist.
RecordWindows::RecordWindows(TForm1& controlBar, core::Prompts& prompts, const std::filesystem::path& dataFolder,
                             const digital::SharedFolder& cloneFolder, digital::SaveFileChooser* files)
    : files_(files ? *files : dialogFiles_)
    , calls_({digital::VRig(), prompts, files_, dataFolder, cloneFolder})
    , p25Calls_({digital::VRig(), prompts, files_, dataFolder, cloneFolder})
    , messages_(digital::VRig(), prompts)
    , terminalLogic_(controlBar.Logic().Japanese())
    , terminal_(terminalLogic_, prompts)
    , callsWindow_(calls_, {})
    , p25CallsWindow_(p25Calls_, {})
    , messagesWindow_(messages_, {})
    , terminalWindow_(terminal_, {.show = [this] { terminal_.Show(); },
                                  .confirmHide = [this] { return terminal_.ConfirmHide(); }})
    , registered_(controlBar.Windows(), {{WindowRole::ReceiveCall, callsWindow_},
                                         {WindowRole::ReceiveCallP25, p25CallsWindow_},
                                         {WindowRole::Message, messagesWindow_},
                                         {WindowRole::Terminal, terminalWindow_}})
{
    terminal_.SetDataFolder(dataFolder);
}

void RecordWindows::StopCallLogs()
{
    for (digital::CallRecordPanel* panel : std::initializer_list<digital::CallRecordPanel*>{&calls_, &p25Calls_}) {
        // The log has only a toggle here, so a panel that is not logging must be skipped or it
        // would start one.
        if (panel->IsLogging())
            panel->ToggleLog();
    }
}

} // namespace program
