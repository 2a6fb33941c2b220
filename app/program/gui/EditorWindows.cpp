/*
 * Builds the editor forms, wraps each in a managed window and registers the wrappers under their
 * roles, then passes program-wide steps such as the save question, recovery, reopening and a new
 * title on to the editors. The members are built in the order the class declares them: prompts,
 * forms, wrappers, registration, each stage using the ones before it. They are destroyed in
 * reverse, so the registration goes before the windows it refers to.
 */
#include "app/program/gui/EditorWindows.h"

#include "app/program/gui/TForm1.h"

#include <QComboBox>
#include <QTabWidget>

namespace program {

// The prompts are built before the forms that own their boxes, so they take a function that gives
// the form's address later instead of the form itself. The clone form is given the title as it is
// now, the other editors a function that reads it from the control bar's logic, which therefore
// has to outlive them.
EditorWindows::EditorWindows(TForm1& controlBar, core::Prompts& prompts)
    : clonePrompts_(prompts, [this] { return &clone_; })
    , memoryPrompts_(prompts, [this] { return &memoryEditor_; })
    , monitorPrompts_(prompts, [this] { return &monitorEditor_; })
    , p25IdListPrompts_(prompts, [this] { return &p25IdList_; })
    , clone_(clonePrompts_, controlBar.Logic().Registry(), controlBar.Logic().GetAppTitle())
    , memoryEditor_(
          memoryPrompts_, controlBar.Logic().Registry(), [&logic = controlBar.Logic()] { return logic.GetAppTitle(); },
          controlBar.Logic().FontSizeMch())
    , monitorEditor_(
          monitorPrompts_, controlBar.Logic().Registry(), [&logic = controlBar.Logic()] { return logic.GetAppTitle(); },
          controlBar.Logic().FontSizeMcm())
    , monitorBox_(controlBar.Logic().Registry(), monitorEditor_)
    , p25IdList_(p25IdListPrompts_, controlBar.Logic().Registry(),
                 [&logic = controlBar.Logic()] { return logic.GetAppTitle(); })
    , cloneWindow_(clone_, {.closes = true})
    , memoryWindow_(memoryEditor_, {})
    , monitorWindow_(monitorEditor_, {.selectBank = [this](int bank) { monitorEditor_.Editor().SelectBank(bank); }})
    , monitorBoxWindow_(monitorBox_, {.painter = &monitorBox_,
                                      .noteShown = [this](bool shown) { monitorBox_.SetShownFlag(shown); },
                                      .selectedBank = [this] { return monitorBox_.BankList().currentIndex(); }})
    , p25IdListWindow_(p25IdList_, {.activePage = [this] { return p25IdList_.Tabs().currentIndex(); },
                                    .setActivePage = [this](int page) { p25IdList_.Tabs().setCurrentIndex(page); }})
    , registered_(controlBar.Windows(), {{WindowRole::Clone, cloneWindow_},
                                         {WindowRole::MemCh, memoryWindow_},
                                         {WindowRole::Mcm, monitorWindow_},
                                         {WindowRole::McmBox, monitorBoxWindow_},
                                         {WindowRole::P25IdList, p25IdListWindow_}})
{
    // A renamed monitor bank shows in the box's bank list at once.
    monitorEditor_.SetBankNamesListener([this] { monitorBox_.FillBankCombo(); });
}

// Both functions refer to the clone editor itself, so a folder set through them becomes the
// editor's own, and they must not be called once this object is gone.
digital::SharedFolder EditorWindows::CloneFolder()
{
    cloneeditor::cuiMain& editor = clone_.Editor();
    return {[&editor] { return std::filesystem::path(editor.CurrentDirectory()); },
            [&editor](const std::filesystem::path& folder) { editor.SetCurrentDirectory(folder.string()); }};
}

bool EditorWindows::QuerySaveChanges()
{
    // Both names are committed before the first question, so a name typed in the monitor editor is
    // kept even when the memory editor's question gives false and the && below skips the other
    // two.
    memoryEditor_.Editor().CommitBankName();
    monitorEditor_.Editor().CommitBankName();
    return memoryEditor_.Editor().QuerySaveChanges() && monitorEditor_.Editor().QuerySaveChanges() &&
           p25IdList_.Editor().QuerySaveChanges();
}

void EditorWindows::KeepUnsavedChanges()
{
    // Each editor commits its edits, its bank name among them, first.
    memoryEditor_.Editor().KeepUnsavedChanges();
    monitorEditor_.Editor().KeepUnsavedChanges();
    p25IdList_.Editor().KeepUnsavedChanges();
    clone_.Editor().KeepUnsavedChanges();
}

void EditorWindows::OpenLastFiles()
{
    memoryEditor_.Editor().OpenLastFile();
    monitorEditor_.Editor().OpenLastFile();
    p25IdList_.Editor().OpenLastFile();
}

void EditorWindows::UpdateTitles(const std::string& title)
{
    // Only the clone form holds a title handed to it as a string; the other editors fetch theirs
    // through the function given at construction.
    clone_.SetAppTitle(title);
}

} // namespace program
