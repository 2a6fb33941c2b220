#include "app/program/gui/EditorWindows.h"

#include "app/program/gui/TForm1.h"

namespace program {

EditorWindows::EditorWindows(TForm1& controlBar, core::Prompts& prompts)
    : clone_(prompts, controlBar.Logic().Registry(), controlBar.Logic().GetAppTitle())
    , memoryEditor_(prompts, controlBar.Logic().Registry(),
                    [&logic = controlBar.Logic()] { return logic.GetAppTitle(); }, controlBar.Logic().FontSizeMch())
    , cloneWindow_(clone_, {})
    , memoryWindow_(memoryEditor_, {})
    , registered_(controlBar.Windows(), {{WindowRole::Clone, cloneWindow_}, {WindowRole::MemCh, memoryWindow_}})
{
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

} // namespace program
