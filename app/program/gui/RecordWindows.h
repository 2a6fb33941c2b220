#pragma once

#include "app/digital/gui/SaveFileChooser.h"
#include "app/digital/gui/TMessagePanel.h"
#include "app/digital/gui/TReceiveCallPanel.h"
#include "app/digital/gui/TReceiveCallPanel_P25.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/slowdata/TerminalLogic.h"
#include "app/slowdata/gui/indTerminalWin.h"

#include <filesystem>

namespace program {

class TForm1;

// The windows of digital receptions that the control bar's digital menu
// opens: the D-STAR and P25 call records, the D-STAR messages and the
// slow-data terminal, registered with its window management by role while
// they live.
class RecordWindows {
public:
    // The call-record windows ask for their files through the chooser
    // (nullptr for the save dialog); their exports open in and keep the
    // clone editor's current folder.
    RecordWindows(TForm1& controlBar, core::Prompts& prompts, const std::filesystem::path& dataFolder,
                  const digital::SharedFolder& cloneFolder, digital::SaveFileChooser* files = nullptr);
    RecordWindows(const RecordWindows&) = delete;
    RecordWindows& operator=(const RecordWindows&) = delete;

    digital::TReceiveCallPanel& DstarCalls() { return calls_; }
    digital::TReceiveCallPanel_P25& P25Calls() { return p25Calls_; }
    slowdata::indTerminalWin& Terminal() { return terminal_; }

    // Power-off: the D-STAR and P25 call logs that run end, their files
    // closed.
    void StopCallLogs();

private:
    digital::DialogSaveFileChooser dialogFiles_;
    digital::SaveFileChooser& files_;
    digital::TReceiveCallPanel calls_;
    digital::TReceiveCallPanel_P25 p25Calls_;
    digital::TMessagePanel messages_;
    slowdata::TerminalLogic terminalLogic_;
    slowdata::indTerminalWin terminal_;
    QtManagedWindow callsWindow_;
    QtManagedWindow p25CallsWindow_;
    QtManagedWindow messagesWindow_;
    QtManagedWindow terminalWindow_;
    ScopedRegistration registered_;
};

} // namespace program
