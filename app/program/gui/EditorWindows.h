#pragma once

#include "app/cloneeditor/gui/TFormClone.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"

#include <string>

namespace program {

class TForm1;

// The editors' windows that the control bar's menu keys open: the clone
// window and the memory channel editor, made hidden at start-up and
// registered with the window management by role while they live.
class EditorWindows final {
public:
    EditorWindows(TForm1& controlBar, core::Prompts& prompts);
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    cloneeditor::TFormClone& Clone() { return clone_; }
    editors::TFormMemCH& MemoryEditor() { return memoryEditor_; }

    // The memory editor's pending bank name kept, then its question about
    // unsaved changes; false when the user cancels.
    bool QuerySaveChanges();
    void UpdateTitles(const std::string& title);

private:
    cloneeditor::TFormClone clone_;
    editors::TFormMemCH memoryEditor_;
    QtManagedWindow cloneWindow_;
    QtManagedWindow memoryWindow_;
    ScopedRegistration registered_;
};

} // namespace program
