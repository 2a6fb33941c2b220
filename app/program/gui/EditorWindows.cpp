#include "app/program/gui/EditorWindows.h"

#include "app/program/ControlBarKeys.h"
#include "app/program/gui/TForm1.h"
#include "app/widgets/FormHelpers.h"

#include <QTabWidget>

namespace program {
namespace {

constexpr const char* kP25IdListKey = "\\Display\\p25\\idlist";

} // namespace

EditorWindows::EditorWindows(TForm1& controlBar, core::Prompts& prompts)
    : registry_(controlBar.Logic().Registry())
    , clone_(prompts, controlBar.Logic().Registry(), controlBar.Logic().GetAppTitle())
    , memoryEditor_(prompts, controlBar.Logic().Registry(),
                    [&logic = controlBar.Logic()] { return logic.GetAppTitle(); }, controlBar.Logic().FontSizeMch())
    , monitorEditor_(prompts, controlBar.Logic().Registry(),
                     [&logic = controlBar.Logic()] { return logic.GetAppTitle(); }, controlBar.Logic().FontSizeMcm())
    , monitorBox_(controlBar.Logic().Registry(), monitorEditor_)
    , p25IdList_(prompts, controlBar.Logic().Registry(), [&logic = controlBar.Logic()] { return logic.GetAppTitle(); })
    , cloneWindow_(clone_, {})
    , memoryWindow_(memoryEditor_, {})
    , monitorWindow_(monitorEditor_, {})
    , monitorBoxWindow_(monitorBox_,
                        {.painter = &monitorBox_, .noteShown = [this](bool shown) { monitorBox_.SetShownFlag(shown); }})
    , p25IdListWindow_(p25IdList_, {})
    , registered_(controlBar.Windows(), {{WindowRole::Clone, cloneWindow_},
                                         {WindowRole::MemCh, memoryWindow_},
                                         {WindowRole::Mcm, monitorWindow_},
                                         {WindowRole::McmBox, monitorBoxWindow_},
                                         {WindowRole::P25IdList, p25IdListWindow_}})
{
    // A renamed monitor bank shows in the box's bank list at once.
    monitorEditor_.SetBankNamesListener([this] { monitorBox_.FillBankCombo(); });
}

bool EditorWindows::QuerySaveChanges()
{
    memoryEditor_.Editor().CommitBankName();
    monitorEditor_.Editor().CommitBankName();
    return memoryEditor_.Editor().QuerySaveChanges() && monitorEditor_.Editor().QuerySaveChanges() &&
           p25IdList_.Editor().QuerySaveChanges();
}

void EditorWindows::OpenLastFiles()
{
    memoryEditor_.Editor().OpenLastFile();
    monitorEditor_.Editor().OpenLastFile();
    p25IdList_.Editor().OpenLastFile();
}

void EditorWindows::SavePlaces()
{
    widgets::RestoreNormalBounds(p25IdList_);
    const std::string key = Key(kP25IdListKey);
    registry_.RegWriteInt(kUser, key, "Top", static_cast<uint32_t>(p25IdList_.y()));
    registry_.RegWriteInt(kUser, key, "Left", static_cast<uint32_t>(p25IdList_.x()));
    registry_.RegWriteInt(kUser, key, "Height", static_cast<uint32_t>(p25IdList_.height()));
    registry_.RegWriteInt(kUser, key, "Tab", static_cast<uint32_t>(p25IdList_.Tabs().currentIndex()));
}

void EditorWindows::UpdateTitles(const std::string& title)
{
    clone_.SetAppTitle(title);
}

} // namespace program
