#pragma once

#include "app/cloneeditor/gui/TFormClone.h"
#include "app/editors/EditorServices.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/sheetwindow/gui/cuiPrinter.h"

#include <QDialog>

#include <string>
#include <vector>

namespace program {

class TForm1;

// The editors' windows that the control bar's menu keys open: the clone
// window and the memory channel editor, made hidden at start-up and
// registered with the window management by role while they live. The
// memory editor's sheets print through the sheet printer.
class EditorWindows final : public editors::EditorPrinting {
public:
    EditorWindows(TForm1& controlBar, core::Prompts& prompts);
    ~EditorWindows() override;
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    cloneeditor::TFormClone& Clone() { return clone_; }
    editors::TFormMemCH& MemoryEditor() { return memoryEditor_; }

    // The memory editor's pending bank name kept, then its question about
    // unsaved changes; false when the user cancels.
    bool QuerySaveChanges();
    void UpdateTitles(const std::string& title);

    // editors::EditorPrinting
    void PrintSheet(const std::string& spec) override;
    void PrintAll(const std::vector<std::string>& specs) override;

private:
    cloneeditor::TFormClone clone_;
    editors::TFormMemCH memoryEditor_;
    sheetwindow::cuiPrinter printer_;
    QtManagedWindow cloneWindow_;
    QtManagedWindow memoryWindow_;
    ScopedRegistration registered_;
};

} // namespace program
