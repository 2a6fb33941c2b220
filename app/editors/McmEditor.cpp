#include "app/editors/McmEditor.h"

#include "app/core/ChangeFlags.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/McmListFile.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"

#include <algorithm>

namespace editors {
namespace {

constexpr std::string_view DisplayKey = "\\Display\\multichmon";
constexpr std::string_view EtcKey = "\\Setting\\etc";
constexpr std::string_view PathValue = "MulPath";
constexpr std::string_view ChangedQuestion = "Multi CH Monitor Data have changed.\nSave the changes?";
// The column groups in the order of the sheet's spec, with their stored values.
constexpr std::array<std::pair<MemChColumn, const char*>, 4> Groups = {{
    {ColTsql, "Tsql"},
    {ColCanceller, "Canceller"},
    {ColP25, "p25"},
    {ColDv, "dv"},
}};

std::string Key(std::string_view subkey)
{
    return std::string(core::SettingsRootKey) + std::string(subkey);
}

void CommitSheets()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
}

memory::mcmbanktable& Bank(int bank)
{
    return memory::EntryAt(memory::LiveTables.McmBank, bank);
}

} // namespace

McmEditor::McmEditor(MemChView& view, FileChooser& files, core::Prompts& prompts, const core::RegistryHelper& registry,
                     std::function<std::string()> appTitle, int32_t& fontScale)
    : ListFileCommands(files, prompts, std::string(ChangedQuestion)),
      view_(view),
      registry_(registry),
      appTitle_(std::move(appTitle)),
      fontScale_(fontScale)
{
    for (const auto& [column, value] : Groups)
        columns_[column] = registry_.RegReadIntRange(platform::Hive::CurrentUser, Key(DisplayKey), value, 0, 1, 1) != 0;
    lastFile_ = registry_.RegReadString(platform::Hive::CurrentUser, Key(EtcKey), PathValue);
    sheet::EvMan().AddListener(&McmEditor::OnEvent, this);
}

McmEditor::~McmEditor()
{
    sheet::EvMan().RemoveListener(&McmEditor::OnEvent, this);
}

std::string McmEditor::SheetSpec(int bank) const
{
    std::array<int, 2 + Groups.size()> numbers{bank, bank * memory::McmChPerBank};
    for (std::size_t i = 0; i < Groups.size(); ++i)
        numbers[2 + i] = Column(Groups[i].first) ? 1 : 0;
    return sheet::FormatNumberList("[St_ChBankMcm]", "GI_Sheet_Mcm", numbers);
}

void McmEditor::SelectBank(int bank)
{
    bank = std::clamp(bank, 0, memory::McmBankCount - 1);
    view_.ShowBank(bank);
    if (bank == currentBank_) {
        view_.RefreshSheet();
        return;
    }
    currentBank_ = bank;
    CommitSheets();
    view_.ChangeSheetSpec(SheetSpec(bank));
    view_.GoToEntry(bank * memory::McmChPerBank);
}

void McmEditor::CommitBankName()
{
    Bank(currentBank_).Name = ReadBankName(view_);
    view_.ShowBankNames();
    core::SetRefreshFlag();
}

void McmEditor::RestoreBankName()
{
    view_.SetBankNameText(Bank(currentBank_).Name);
}

bool McmEditor::ImportBankCsv()
{
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseOpen(FileKind::Csv, DialogStart());
    if (!path || !memory::ImportMcmBankCsv(memory::LiveTables, *path, currentBank_, Context()))
        return false;
    view_.RefreshSheet();
    memory::SetMcmModified();
    core::SetRefreshFlag();
    return true;
}

bool McmEditor::ExportBankCsv()
{
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseSave(FileKind::Csv, DialogStart());
    return path && memory::ExportMcmBankCsv(memory::LiveTables, *path, currentBank_, Context());
}

void McmEditor::OpenLastFile()
{
    for (const auto& group : Groups)
        columns_[group.first] = columns_[group.first] && ColumnGroupAvailable(group.first);
    Rebuild(false);
    if (memory::IsMcmReloadPending()) {
        if (!ReadLastFile())
            LoadBlankList();
        view_.RefreshSheet();
        view_.ShowBankNames();
    }
    memory::ClearMcmReloadPending();
}

void McmEditor::SetColumn(MemChColumn column, bool shown)
{
    columns_[column] = shown && ColumnGroupAvailable(column);
    Rebuild(false);
}

void McmEditor::SetFontScale(int percent)
{
    fontScale_ = percent;
    Rebuild(true);
}

int McmEditor::CountUsedChannels(int bank) const
{
    const auto& channels = Bank(bank).Ch;
    return static_cast<int>(
        std::count_if(channels.begin(), channels.end(), [](const memory::memchtable& ch) { return ch.Used == 1; }));
}

bool McmEditor::CanPrintBank() const
{
    return CountUsedChannels(currentBank_) > 0;
}

bool McmEditor::CanPrintAll() const
{
    for (int bank = 0; bank < memory::McmBankCount; ++bank)
        if (CountUsedChannels(bank) > 0)
            return true;
    return false;
}

void McmEditor::PrintBank()
{
    CommitSheets();
    Printing().PrintSheet(SheetSpec(currentBank_));
}

void McmEditor::PrintAll()
{
    CommitSheets();
    std::vector<std::string> specs;
    for (int bank = 0; bank < memory::McmBankCount; ++bank)
        specs.push_back(SheetSpec(bank));
    Printing().PrintAll(specs);
}

void McmEditor::SaveSettings() const
{
    for (const auto& [column, value] : Groups)
        if (column == ColTsql || ColumnGroupAvailable(column))
            registry_.RegWriteInt(platform::Hive::CurrentUser, Key(DisplayKey), value, Column(column) ? 1 : 0);
    registry_.RegWriteString(platform::Hive::CurrentUser, Key(EtcKey), PathValue, lastFile_.string());
}

// A command on a cell changes what the monitor box shows.
void McmEditor::OnEvent(void* /*user*/, const sheet::cmcEvent& event)
{
    if (event.number == sheet::EvCommandDone)
        core::SetRefreshFlag();
}

void McmEditor::Rebuild(bool measureWidths)
{
    CommitSheets();
    view_.RebuildSheet(SheetSpec(currentBank_), measureWidths);
}

memory::ListFileContext McmEditor::Context() const
{
    return ChannelListContext(prompts_, appTitle_());
}

void McmEditor::CommitEdits()
{
    CommitSheets();
    CommitBankName();
}

bool McmEditor::IsModified() const
{
    return memory::IsMcmModified();
}

void McmEditor::ClearModified()
{
    memory::ClearMcmModified();
}

bool McmEditor::ReadList(const std::filesystem::path& path)
{
    return memory::ReadMcmFile(memory::LiveTables, path, Context());
}

bool McmEditor::WriteList(const std::filesystem::path& path)
{
    return memory::WriteMcmFile(memory::LiveTables, path, Context());
}

void McmEditor::LoadBlankList()
{
    memory::LiveTables.McmBank = memory::BlankTemplate.McmBank;
    lastFile_.clear();
    memory::ClearMcmModified();
    view_.ShowBankNames();
    SelectBank(0);
    view_.RefreshSheet();
}

void McmEditor::ListOpened()
{
    view_.ShowBankNames();
    SelectBank(0);
    view_.RefreshSheet();
}

} // namespace editors
