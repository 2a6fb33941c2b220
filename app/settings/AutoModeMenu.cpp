/*
 * Carries out the auto-mode menu's actions on memory::LiveTables. Import and Export leave the file
 * work to the list-file functions and pass them a context built anew for each call; Default
 * changes the table only after the user has agreed.
 */
#include "app/settings/AutoModeMenu.h"

#include "app/core/RegionDefaults.h"
#include "app/core/RegionVariant.h"
#include "app/memory/LiveTableServices.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/RangeCsvFiles.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/settings/ScanSettings.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

namespace settings {

AutoModeMenu::AutoModeMenu(core::Prompts& prompts) : prompts_(prompts) {}

memorylists::ListFileContext AutoModeMenu::Context() const
{
    return ProgramListFileContext(prompts_);
}

bool AutoModeMenu::Import(const std::filesystem::path& path)
{
    return memorylists::ImportAutoModeCsv(memory::LiveTables, path, Context());
}

bool AutoModeMenu::Export(const std::filesystem::path& path)
{
    return memorylists::ExportAutoModeCsv(memory::LiveTables, path, Context());
}

bool AutoModeMenu::Default()
{
    // Any answer but OK returns before the table is touched.
    if (prompts_.Show("Auto Mode Settings will return to default.\r\nAre you sure?", core::PromptIcon::Warning,
                      core::PromptButtons::OkCancel)
        != core::PromptAnswer::Ok)
        return false;
    memory::LiveTableServices tables;
    core::SetDefaultAutoModeTable(core::RegionVariant(), rxlogic::ControlBar.ExclusionBypass != 0, tables);
    // Posted after the table is set, so the redraw finds the new entries.
    sheet::EvMan().Post(sheet::EvRedrawAllCells);
    return true;
}

} // namespace settings
