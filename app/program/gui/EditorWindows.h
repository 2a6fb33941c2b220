#pragma once

#include "app/cloneeditor/gui/TFormClone.h"
#include "app/digital/gui/CallRecordPanel.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMcmBox.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/editors/gui/TFormP25IdList.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/widgets/WindowPrompts.h"

#include <string>

namespace program {

class TForm1;

// The editors' windows that the control bar's keys and menus open: the
// clone window, the memory channel editor, the multi-channel-monitor editor
// and its box, and the P25 ID list, made hidden at start-up and registered with the
// window management by role while they live. Each window's message boxes
// are owned by and centred on it.
class EditorWindows final {
public:
    EditorWindows(TForm1& controlBar, core::Prompts& prompts);
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    cloneeditor::TFormClone& Clone() { return clone_; }
    // The clone editor's current folder, which other windows' file dialogs
    // share.
    digital::SharedFolder CloneFolder();
    editors::TFormMemCH& MemoryEditor() { return memoryEditor_; }
    editors::TFormMcm& MonitorEditor() { return monitorEditor_; }
    editors::TFormMcmBox& MonitorBox() { return monitorBox_; }
    editors::TFormP25IdList& P25IdList() { return p25IdList_; }

    // The memory, monitor and P25 ID editors in turn, the bank names being
    // typed kept, are asked about unsaved changes; false at the first that
    // the user cancels.
    bool QuerySaveChanges();
    // Nobody is there to answer: the same editors' and the clone window's
    // unsaved changes are kept in recovery files instead.
    void KeepUnsavedChanges();
    // At power-on: each editor reads its last file again when asked to.
    void OpenLastFiles();
    void UpdateTitles(const std::string& title);

private:
    // Each window's boxes, its own.
    widgets::WindowPrompts clonePrompts_;
    widgets::WindowPrompts memoryPrompts_;
    widgets::WindowPrompts monitorPrompts_;
    widgets::WindowPrompts p25IdListPrompts_;
    cloneeditor::TFormClone clone_;
    editors::TFormMemCH memoryEditor_;
    editors::TFormMcm monitorEditor_;
    editors::TFormMcmBox monitorBox_;
    editors::TFormP25IdList p25IdList_;
    QtManagedWindow cloneWindow_;
    QtManagedWindow memoryWindow_;
    QtManagedWindow monitorWindow_;
    QtManagedWindow monitorBoxWindow_;
    QtManagedWindow p25IdListWindow_;
    ScopedRegistration registered_;
};

} // namespace program
