#include "app/editors/MemChEditor.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/DataFolder.h"
#include "app/core/OperatingState.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/MemChListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/memorylists/TvPresets.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/settings/ScanSettings.h"
#include "app/sheet/ConfirmGTexMessage.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"

#include <algorithm>
#include <cstdio>

namespace editors {
namespace {

constexpr std::string_view DisplayKey = "\\Display\\memory";
constexpr std::string_view EtcKey = "\\Setting\\etc";
constexpr std::string_view PathValue = "MemoryPath";
constexpr std::array<const char*, MemChColumnCount> ColumnValues = {"SubName", "Tsql", "Canceller", "p25", "dv"};
constexpr std::string_view ChangedQuestion = "Memory Channel Data have changed.\nSave the changes?";
constexpr std::array<const char*, 18> TvPresetNames = {
    "ANGOLA",  "AUSTRALIA", "CCIR",     "CHINA",       "FOT",          "FRANCE",
    "INDONESIA", "IRELAND", "ITALY",    "IVORY COAST", "JAPAN",        "MOROCCO",
    "NEW ZEALAND", "OIRT",  "SOUTH AFRICA", "TAIWAN",  "U.K.",         "USA"};
constexpr int TvPresetKind = 1;
constexpr int AllBanks = 255;
constexpr int NameReadRounds = 100;

// Key codes the editor injects into the key layer.
constexpr uint16_t KeyRxEntry = 142;
constexpr uint16_t KeyRxEntryEvent = 143;
constexpr uint16_t KeyMemChClicked = 144;
constexpr uint16_t KeyMemoryWrite = 145;
constexpr uint16_t KeyMemoryWriteEvent = 146;

std::string Key(std::string_view subkey)
{
    return std::string(core::SettingsRootKey) + std::string(subkey);
}

bool BankInUse(int bank)
{
    const auto& channels = memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Ch;
    return std::any_of(channels.begin(), channels.end(), [](const memory::memchtable& ch) { return ch.Used != 0; });
}

void CommitSheets()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
}

// The preset list offered at the first start after an installation, by
// region and the locale's separators; none for region 2.
std::string FirstRunPreset(const memory::ListFileContext& context)
{
    if (core::Ram.Region == 0)
        return "preset_j.mch";
    if (core::Ram.Region == 2)
        return {};
    if (context.decimalSeparator != '.')
        return "preset_e2.mch";
    return context.listSeparator == ',' ? "preset_e.mch" : "preset_e3.mch";
}

} // namespace

std::string CutBankName(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t length = 0;
    while (length < limit) {
        const std::size_t next = length + core::CharLengthAt(text, length);
        if (next > limit)
            break;
        length = next;
    }
    text.resize(length);
    return text;
}

std::string ReadBankName(MemChView& view)
{
    std::string text = view.BankNameText();
    for (int round = 0; round < NameReadRounds; ++round) {
        const std::string again = view.BankNameText();
        if (again == text)
            break;
        text = again;
    }
    const std::string cut = CutBankName(text, MemChEditor::NameLimit);
    if (cut != text)
        view.SetBankNameText(cut);
    return cut;
}

MemChEditor::MemChEditor(MemChView& view, FileChooser& files, core::Prompts& prompts,
                         const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                         int32_t& fontScale)
    : ListFileCommands(files, prompts, std::string(ChangedQuestion)),
      view_(view),
      registry_(registry),
      appTitle_(std::move(appTitle)),
      fontScale_(fontScale)
{
    for (int column = 0; column < MemChColumnCount; ++column)
        columns_[static_cast<std::size_t>(column)] =
            registry_.RegReadIntRange(platform::Hive::CurrentUser, Key(DisplayKey), ColumnValues[column], 0, 1, 1) != 0;
    memory::ClearTables(memory::LiveTables);
    memory::FillBlankTemplate();
    lastFile_ = registry_.RegReadString(platform::Hive::CurrentUser, Key(EtcKey), PathValue);
    sheet::EvMan().AddListener(&MemChEditor::OnEvent, this);
    core::InstallMemoryEditorHooks(this);
}

MemChEditor::~MemChEditor()
{
    core::InstallMemoryEditorHooks(nullptr);
    sheet::EvMan().RemoveListener(&MemChEditor::OnEvent, this);
}

bool MemChEditor::ColumnAvailable(MemChColumn column) const
{
    return ColumnGroupAvailable(column);
}

std::string MemChEditor::SheetSpec(int bank) const
{
    std::array<int, 2 + MemChColumnCount> numbers{bank, bank * memory::MemChPerBank};
    for (int column = 0; column < MemChColumnCount; ++column)
        numbers[static_cast<std::size_t>(2 + column)] = Column(static_cast<MemChColumn>(column)) ? 1 : 0;
    return sheet::FormatNumberList("[St_ChBank]", "GI_Sheet_Mch", numbers);
}

void MemChEditor::SelectBank(int bank)
{
    bank = std::clamp(bank, 0, memory::MemBankCount - 1);
    const int rx = core::Common.Main == 1 ? core::RxMain : core::RxSub;
    const int channel = core::Sys[rx].chOfBank[bank];
    view_.ShowBank(bank);
    if (bank == currentBank_) {
        view_.RefreshSheet();
        return;
    }
    currentBank_ = bank;
    CommitSheets();
    view_.ChangeSheetSpec(SheetSpec(bank));
    view_.GoToEntry(bank * memory::MemChPerBank + channel);
}

void MemChEditor::CommitPendingEdits()
{
    CommitSheets();
}

void MemChEditor::ChannelChanged(core::MemoryLocation where)
{
    if (where.bank == currentBank_)
        sheet::EvMan().Post(sheet::EvRedrawRow, 0, where.bank * memory::MemChPerBank + where.channel);
    sheet::EvMan().Post(sheet::EvChannelWritten, where.bank, where.channel);
}

bool MemChEditor::ConfirmGTexMessage(std::string_view key)
{
    return sheet::ConfirmGTexMessage(prompts_, key) == core::PromptAnswer::Ok;
}

void MemChEditor::CommitBankName()
{
    memory::LiveTables.Bank[static_cast<std::size_t>(currentBank_)].Name = ReadBankName(view_);
    sheet::EvMan().Post(sheet::EvBankNamesChanged, currentBank_, 0);
}

void MemChEditor::RestoreBankName()
{
    view_.SetBankNameText(memory::LiveTables.Bank[static_cast<std::size_t>(currentBank_)].Name);
}

void MemChEditor::RxEntry()
{
    rxEntry_ = {currentBank_, view_.CurrentEntry() % memory::MemChPerBank};
    panels::InjectPanelKey(KeyRxEntry, 0);
}

void MemChEditor::MemoryWriteEntry()
{
    mw_ = {currentBank_, view_.CurrentEntry() % memory::MemChPerBank};
    panels::InjectPanelKey(KeyMemoryWrite, 0);
}

void MemChEditor::CommitEdits()
{
    CommitSheets();
    CommitBankName();
}

bool MemChEditor::IsModified() const
{
    return memory::IsMemChModified();
}

void MemChEditor::ClearModified()
{
    memory::ClearMemChModified();
}

void MemChEditor::LoadBlankList()
{
    for (std::size_t bank = 0; bank < memory::LiveTables.Bank.size(); ++bank)
        memory::LiveTables.Bank[bank] = memory::BlankTemplate.Bank[bank];
    lastFile_.clear();
    memory::ClearMemChModified();
    sheet::EvMan().Post(sheet::EvMemListNew, AllBanks, AllBanks);
    SelectBank(0);
}

void MemChEditor::ListOpened()
{
    sheet::EvMan().Post(sheet::EvMemListOpened, AllBanks, AllBanks);
    SelectBank(0);
}

bool MemChEditor::ImportBankCsv()
{
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseOpen(FileKind::Csv, DialogStart());
    if (!path || !memory::ImportMemBankCsv(memory::LiveTables, *path, currentBank_, Context()))
        return false;
    view_.RefreshSheet();
    sheet::EvMan().Post(sheet::EvBankImported, currentBank_, 0);
    memory::SetMemChModified();
    return true;
}

bool MemChEditor::ExportBankCsv()
{
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseSave(FileKind::Csv, DialogStart());
    return path && memory::ExportMemBankCsv(memory::LiveTables, *path, currentBank_, Context());
}

void MemChEditor::OpenLastFile()
{
    for (int column = 0; column < MemChColumnCount; ++column)
        if (!ColumnAvailable(static_cast<MemChColumn>(column)))
            columns_[static_cast<std::size_t>(column)] = false;
    Rebuild(false);
    if (core::Common.iniload == 1) {
        const std::string preset = FirstRunPreset(Context());
        lastFile_ = preset.empty() ? std::filesystem::path() : core::GetUserDataFolder() / preset;
        core::Common.iniload = 2;
    }
    if (memory::IsMemChReloadPending()) {
        if (ReadLastFile())
            sheet::EvMan().Post(sheet::EvMemListOpened, AllBanks, AllBanks);
        else
            LoadBlankList();
        view_.RefreshSheet();
        RestoreBankName();
    }
    memory::ClearMemChReloadPending();
}

void MemChEditor::ClearBank(int bank)
{
    CommitSheets();
    auto& channels = memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Ch;
    channels = memory::BlankTemplate.Bank[static_cast<std::size_t>(bank)].Ch;
    if (bank == currentBank_)
        view_.RefreshSheet();
    sheet::EvMan().Post(sheet::EvBankCleared, bank, 0);
    memory::SetMemChModified();
}

bool MemChEditor::LoadTvPreset(int preset)
{
    if (preset < 0 || preset >= static_cast<int>(TvPresetNames.size()))
        return false;
    if (BankInUse(currentBank_)) {
        char question[96];
        std::snprintf(question, sizeof question, "All TV CH will be replaced with '%s' table.", TvPresetNames[preset]);
        if (prompts_.Show(question, core::PromptIcon::Warning, core::PromptButtons::OkCancel) != core::PromptAnswer::Ok)
            return false;
    }
    memory::LoadTvPreset(TvPresetKind, currentBank_, preset);
    view_.RefreshSheet();
    sheet::EvMan().Post(sheet::EvTvPresetLoaded, currentBank_, 0);
    memory::SetMemChModified();
    return true;
}

void MemChEditor::SetColumn(MemChColumn column, bool shown)
{
    columns_[column] = shown && ColumnAvailable(column);
    Rebuild(false);
}

void MemChEditor::SetFontScale(int percent)
{
    fontScale_ = percent;
    Rebuild(true);
}

bool MemChEditor::CanPrintBank() const
{
    return BankInUse(currentBank_);
}

bool MemChEditor::CanPrintAll() const
{
    for (int bank = 0; bank < memory::MemBankCount; ++bank)
        if (BankInUse(bank))
            return true;
    return false;
}

void MemChEditor::PrintBank()
{
    CommitSheets();
    Printing().PrintSheet(SheetSpec(currentBank_));
}

void MemChEditor::PrintAll()
{
    CommitSheets();
    std::vector<std::string> specs;
    for (int bank = 0; bank < memory::MemBankCount; ++bank)
        specs.push_back(SheetSpec(bank));
    Printing().PrintAll(specs);
}

void MemChEditor::SaveSettings() const
{
    for (int column = 0; column < MemChColumnCount; ++column) {
        const auto which = static_cast<MemChColumn>(column);
        const bool stored = which == ColSubName || which == ColTsql || ColumnAvailable(which);
        if (stored)
            registry_.RegWriteInt(platform::Hive::CurrentUser, Key(DisplayKey), ColumnValues[column],
                                  Column(which) ? 1 : 0);
    }
    registry_.RegWriteString(platform::Hive::CurrentUser, Key(EtcKey), PathValue, lastFile_.string());
}

void MemChEditor::OnEvent(void* user, const sheet::cmcEvent& event)
{
    static_cast<MemChEditor*>(user)->HandleEvent(event);
}

void MemChEditor::HandleEvent(const sheet::cmcEvent& event)
{
    const int a = static_cast<int>(event.a);
    const int b = static_cast<int>(event.b);
    switch (event.number) {
    case sheet::EvRxEntry:
        rxEntry_ = {a, b};
        panels::InjectPanelKey(KeyRxEntryEvent, 0);
        break;
    case sheet::EvMemChClicked:
        rxEntry_ = {a, b};
        panels::InjectPanelKey(KeyMemChClicked, 0);
        view_.GoToEntry(a * memory::MemChPerBank + b);
        break;
    case sheet::EvMemoryWriteRequest:
        mw_ = {a, b};
        panels::InjectPanelKey(KeyMemoryWriteEvent, 0);
        break;
    case sheet::EvBankNamesChanged:
        RefreshReceiverChannel(currentBank_, -1);
        view_.ShowBankNames();
        break;
    case sheet::EvMemListNew:
    case sheet::EvMemListOpened:
        RefreshReceiverChannel(a, b);
        view_.ShowBankNames();
        break;
    case sheet::EvChannelNameChanged:
    case sheet::EvChannelWritten:
    case sheet::EvChannelCleared:
    case sheet::EvBankCleared:
    case sheet::EvChannelsEdited:
    case sheet::EvBankImported:
    case sheet::EvTvPresetLoaded:
        RefreshReceiverChannel(a, b);
        break;
    default:
        break;
    }
}

// The tuner panels of the receivers on the channel (channel -1: anywhere in
// the bank) show its name again.
void MemChEditor::RefreshReceiverChannel(int bank, int channel)
{
    for (int rx : {core::RxMain, core::RxSub}) {
        const core::sys_s& sys = core::Sys[rx];
        if (sys.Bank == bank && (channel < 0 || sys.Ch == channel))
            core::Windows().RedrawTunerChannel(rx);
    }
}

void MemChEditor::Rebuild(bool measureWidths)
{
    CommitSheets();
    view_.RebuildSheet(SheetSpec(currentBank_), measureWidths);
}

bool MemChEditor::ReadList(const std::filesystem::path& path)
{
    return memory::ReadMemChFile(memory::LiveTables, path, Context());
}

bool MemChEditor::WriteList(const std::filesystem::path& path)
{
    return memory::WriteMemChFile(memory::LiveTables, path, Context());
}

memory::ListFileContext MemChEditor::Context() const
{
    return ChannelListContext(prompts_, appTitle_());
}

} // namespace editors
