#include "app/program/gui/EditorWindows.h"

#include "app/program/gui/TForm1.h"

namespace program {

EditorWindows::EditorWindows(TForm1& controlBar, core::Prompts& prompts)
    : clone_(prompts, controlBar.Logic().Registry(), controlBar.Logic().GetAppTitle())
    , memoryEditor_(prompts, controlBar.Logic().Registry(),
                    [&logic = controlBar.Logic()] { return logic.GetAppTitle(); }, controlBar.Logic().FontSizeMch())
    , printer_(&memoryEditor_, controlBar.Logic().GetAppTitle())
    , cloneWindow_(clone_, {})
    , memoryWindow_(memoryEditor_, {})
    , registered_(controlBar.Windows(), {{WindowRole::Clone, cloneWindow_}, {WindowRole::MemCh, memoryWindow_}})
{
    editors::InstallEditorPrinting(this);
}

EditorWindows::~EditorWindows()
{
    editors::InstallEditorPrinting(nullptr);
}

bool EditorWindows::QuerySaveChanges()
{
    memoryEditor_.Editor().CommitBankName();
    return memoryEditor_.Editor().QuerySaveChanges();
}

void EditorWindows::UpdateTitles(const std::string& title)
{
    clone_.SetAppTitle(title);
}

void EditorWindows::PrintSheet(const std::string& /*spec*/)
{
    // The sheet shown is the one the spec names.
    printer_.Print(false, &memoryEditor_.SheetWindow());
}

void EditorWindows::PrintAll(const std::vector<std::string>& specs)
{
    printer_.SpecList() = specs;
    printer_.Print(true, &memoryEditor_.SheetWindow());
}

} // namespace program
