/*
 * Runs the P25 unit and talkgroup lists as one list file: both are loaded, blanked and announced
 * together. The constructor only fetches the stored path; OpenLastFile later decides between blank
 * lists and reading that file. Loading and blanking both end in ListsReplaced, which redraws the
 * sheets and tells the bus. SaveSettings writes the path back.
 */
#include "app/editors/P25IdEditor.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/Common.h"
#include "app/editors/ColumnGroups.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/P25IdListFile.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

namespace editors {
namespace {

constexpr std::string_view EtcKey = "\\Setting\\etc";
constexpr std::string_view PathValue = "PidPath";
constexpr ListFile IdListFile = {memorylists::ReadP25IdFile,
                                 memorylists::WriteP25IdFile,
                                 memory::IsP25IdModified,
                                 memory::ClearP25IdModified,
                                 "P25 ID List has changed.\nSave the changes?",
                                 "pid"};

bool DualModel()
{
    return core::Common.mtype == core::ModelDual;
}

} // namespace

P25IdEditor::P25IdEditor(P25IdView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                         const core::RegistryHelper& registry, std::function<std::string()> appTitle)
    : ListFileCommands(IdListFile, files, printing, prompts, std::move(appTitle))
    , view_(view)
    , registry_(registry)
{
    lastFile_ = registry_.RegReadString(platform::Hive::CurrentUser, core::SettingsKey(EtcKey), PathValue);
}

int P25IdEditor::FontScale()
{
    return core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese ? 80 : 72;
}

void P25IdEditor::OpenLastFile()
{
    // Blanking clears the path, so it is put aside and restored; otherwise SaveSettings on a
    // dual-receiver model without the option would overwrite the stored path with an empty one.
    if (!DualModel() || !rxlogic::IsP25OptionOn()) {
        const std::filesystem::path kept = lastFile_;
        LoadBlankList();
        lastFile_ = kept;
    } else if (memory::IsP25IdReloadPending()) {
        // Both branches end in ListsReplaced, so the sheets and the bus learn of the outcome
        // either way.
        if (ReadLastFile())
            ListOpened();
        else
            LoadBlankList();
    }
    memory::ClearP25IdReloadPending();
}

void P25IdEditor::PrintList(bool talkgroups)
{
    // Sent before printing, so that a value still being edited is in the list when the sheet is
    // printed.
    sheet::EvMan().Send(sheet::EvCommitEdits);
    printing_.PrintSheet(talkgroups ? TalkgroupSheetSpec : UnitSheetSpec);
}

void P25IdEditor::PrintAll()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
    printing_.PrintAll({UnitSheetSpec, TalkgroupSheetSpec});
}

void P25IdEditor::SaveSettings() const
{
    // On other models the stored value is left as it was.
    if (DualModel())
        registry_.RegWriteString(platform::Hive::CurrentUser, core::SettingsKey(EtcKey), PathValue, lastFile_.string());
}

// Received calls look their names up again: the unit list, then the
// talkgroup list.
void P25IdEditor::ListsReplaced()
{
    view_.RefreshSheets();
    // The last argument tells the lists apart: 0 for units, 1 for talkgroups.
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 0);
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 1);
}

void P25IdEditor::CommitEdits()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
}

void P25IdEditor::LoadBlankList()
{
    // Both tables are replaced before ListsReplaced runs, because the redraw and the listeners
    // look at their contents.
    memory::LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
    memory::LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
    lastFile_.clear();
    memory::ClearP25IdModified();
    ListsReplaced();
}

void P25IdEditor::ListOpened()
{
    ListsReplaced();
}

} // namespace editors
