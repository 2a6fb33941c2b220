/*
 * Ties the shared bank-list editor to the monitor banks of the live tables. A constant shape gives
 * the base class its sizes, sheet, stored names and file functions, and the overrides give it one
 * bank's name, channels and CSV files. Edits raise the list's modified flag, and those the monitor
 * box must follow also raise the refresh flag. OpenLastFile is called after construction and uses
 * up the reload-pending flag.
 */
#include "app/editors/McmEditor.h"

#include "app/core/ChangeFlags.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/McmListFile.h"
#include "app/sheet/EventNumbers.h"

namespace editors {
namespace {

// The column groups in the order of the sheet's spec, with their stored values.
constexpr std::array<ColumnGroupSetting, 4> McmGroups = {{
    {ColTsql, "Tsql"},
    {ColCanceller, "Canceller"},
    {ColP25, "p25"},
    {ColDv, "dv"},
}};

constexpr BankListShape McmShape = {
    memory::McmBankCount,
    memory::McmChPerBank,
    "[St_ChBankMcm]",
    "GI_Sheet_Mcm",
    McmGroups,
    "\\Display\\multichmon",
    "MulPath",
    {memorylists::ReadMcmFile, memorylists::WriteMcmFile, memory::IsMcmModified, memory::ClearMcmModified,
     "Multi CH Monitor Data have changed.\nSave the changes?", "mul"},
};

memory::mcmbanktable& Bank(int bank)
{
    return memory::EntryAt(memory::LiveTables.McmBank, bank);
}

} // namespace

McmEditor::McmEditor(MemChView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                     const core::RegistryHelper& registry, std::function<std::string()> appTitle, int32_t& fontScale)
    : BankListEditor(McmShape, view, files, printing, prompts, registry, std::move(appTitle), fontScale)
{
    // Registered with this object as the user value. The destructor removes the same pair, so the
    // bus keeps no pointer to an editor that is gone.
    sheet::EvMan().AddListener(&McmEditor::OnEvent, this);
}

McmEditor::~McmEditor()
{
    sheet::EvMan().RemoveListener(&McmEditor::OnEvent, this);
}

void McmEditor::MarkModified()
{
    memory::SetMcmModified();
}

void McmEditor::OpenLastFile()
{
    ApplyColumnMenu();
    if (memory::IsMcmReloadPending()) {
        // A failed read falls back to the blank list, so the sheet and the name list are redrawn
        // from defined tables either way.
        if (!ReadLastFile())
            LoadBlankList();
        View().RefreshSheet();
        View().ShowBankNames();
    }
    memory::ClearMcmReloadPending();
}

// A command on a cell changes what the monitor box shows.
void McmEditor::OnEvent(void* /*user*/, const sheet::cmcEvent& event)
{
    if (event.number == sheet::EvCommandDone)
        core::SetRefreshFlag();
}

std::string& McmEditor::BankName(int bank) const
{
    return Bank(bank).Name;
}

std::span<const memory::memchtable> McmEditor::Channels(int bank) const
{
    return Bank(bank).Ch;
}

void McmEditor::BankNameCommitted()
{
    View().ShowBankNames();
    core::SetRefreshFlag();
}

bool McmEditor::ReadBankCsv(const std::filesystem::path& path)
{
    return memorylists::ImportMcmBankCsv(memory::LiveTables, path, CurrentBank(), Context());
}

bool McmEditor::WriteBankCsv(const std::filesystem::path& path)
{
    return memorylists::ExportMcmBankCsv(memory::LiveTables, path, CurrentBank(), Context());
}

void McmEditor::BankImported()
{
    // The import changes the tables but not the list file, so the list now differs from what is
    // stored.
    memory::SetMcmModified();
    core::SetRefreshFlag();
}

void McmEditor::LoadBlankList()
{
    // The whole table is copied, so the bank names return to the template together with the
    // channels.
    memory::LiveTables.McmBank = memory::BlankTemplate.McmBank;
    // A new list belongs to no file and has nothing to save, so the path and the modified flag are
    // both cleared after the copy.
    lastFile_.clear();
    memory::ClearMcmModified();
    View().ShowBankNames();
    SelectBank(0);
    View().RefreshSheet();
}

void McmEditor::ListOpened()
{
    View().ShowBankNames();
    SelectBank(0);
    View().RefreshSheet();
}

} // namespace editors
