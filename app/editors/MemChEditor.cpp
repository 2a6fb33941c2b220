/*
 * Ties the shared bank-list editor to the memory channel banks and links them with the receivers.
 * Commands that need a receiver store a bank and channel and then inject a panel key; the receiver
 * logic reads the stored place back through the hook interface. Changes to the tables are posted
 * on the event bus, and the editor's own listener answers by redrawing bank names and tuner
 * panels. The constructor prepares the tables and the blank template that the later clearing and
 * loading rely on.
 */
#include "app/editors/MemChEditor.h"

#include "app/core/Common.h"
#include "app/core/DataFolder.h"
#include "app/core/RegionVariant.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/MemChListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/memorylists/TvPresets.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/settings/ScanSettings.h"
#include "app/sheet/ConfirmGTexMessage.h"
#include "app/sheet/EventNumbers.h"

#include <algorithm>
#include <cstdio>

namespace editors {
namespace {

// The column groups in the order of the sheet's spec, with their stored values.
constexpr std::array<ColumnGroupSetting, MemChColumnCount> MemChGroups = {{
    {ColSubName, "SubName"},
    {ColTsql, "Tsql"},
    {ColCanceller, "Canceller"},
    {ColP25, "p25"},
    {ColDv, "dv"},
}};

constexpr BankListShape MemChShape = {
    memory::MemBankCount,
    memory::MemChPerBank,
    "[St_ChBank]",
    "GI_Sheet_Mch",
    MemChGroups,
    "\\Display\\memory",
    "MemoryPath",
    {memorylists::ReadMemChFile, memorylists::WriteMemChFile, memory::IsMemChModified, memory::ClearMemChModified,
     "Memory Channel Data have changed.\nSave the changes?", "mch"},
};
constexpr int TvPresetKind = 1;
constexpr int AllBanks = 255;

// One used channel is enough; the bank's name does not count. LoadTvPreset relies on this to leave
// out its question for an empty bank.
bool BankInUse(int bank)
{
    const auto& channels = memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Ch;
    return std::any_of(channels.begin(), channels.end(), [](const memory::memchtable& ch) { return ch.Used != 0; });
}

// The preset list offered at the first start after an installation, by
// region and the locale's separators; none for region 2.
std::string FirstRunPresetName(const memorylists::ListFileContext& context)
{
    if (core::RegionVariant() == 0)
        return "preset_j.mch";
    if (core::RegionVariant() == 2)
        return {};
    // Any other region goes by the separators: a decimal sign other than '.' gives preset_e2, '.'
    // with ',' between list items gives preset_e, and '.' with another list separator gives
    // preset_e3.
    if (context.decimalSeparator != '.')
        return "preset_e2.mch";
    return context.listSeparator == ',' ? "preset_e.mch" : "preset_e3.mch";
}

// The preset in the data folder, where the installation copied it; none
// when it is not there, so that the user is not told of a missing file
// that was never theirs.
std::filesystem::path FirstRunPreset(const memorylists::ListFileContext& context)
{
    const std::string name = FirstRunPresetName(context);
    if (name.empty())
        return {};
    const std::filesystem::path preset = core::GetUserDataFolder() / name;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // preset.
    std::error_code ignored;
    return std::filesystem::is_regular_file(preset, ignored) ? preset : std::filesystem::path();
}

} // namespace

MemChEditor::MemChEditor(MemChView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                         const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                         int32_t& fontScale)
    : BankListEditor(MemChShape, view, files, printing, prompts, registry, std::move(appTitle), fontScale)
{
    // The tables are emptied and the template filled before the listener and the hooks are
    // installed, so neither can reach the editor while its data is unprepared. LoadBlankList and
    // ClearBank copy from this template.
    memory::ClearTables(memory::LiveTables);
    memorylists::FillBlankTemplate();
    sheet::EvMan().AddListener(&MemChEditor::OnEvent, this);
    rxlogic::InstallMemoryEditorHooks(this);
}

MemChEditor::~MemChEditor()
{
    // Undone in the reverse order of the constructor. Both registrations hold a bare pointer to
    // this object and must be gone before it is.
    rxlogic::InstallMemoryEditorHooks(nullptr);
    sheet::EvMan().RemoveListener(&MemChEditor::OnEvent, this);
}

void MemChEditor::SelectBank(int bank)
{
    // The hook interface's call is passed on to the shared editor's method; the qualified name
    // keeps it from calling itself.
    BankListEditor::SelectBank(bank);
}

// The cursor goes to the channel the operated receiver used last in the bank.
int MemChEditor::CursorChannel(int bank) const
{
    return core::Sys[rxlogic::OperatedReceiver()].chOfBank[bank];
}

void MemChEditor::CommitPendingEdits()
{
    CommitSheets();
}

void MemChEditor::ChannelChanged(rxlogic::MemoryLocation where)
{
    // The sheet shows one bank, so a row is redrawn only for that one. Rows are numbered through
    // all banks: channel 5 of bank 2 is row 2 * MemChPerBank + 5. The written event goes out for
    // every bank, since a receiver may stand on a channel that is not shown.
    if (where.bank == CurrentBank())
        sheet::EvMan().Post(sheet::EvRedrawRow, 0, where.bank * memory::MemChPerBank + where.channel);
    sheet::EvMan().Post(sheet::EvChannelWritten, where.bank, where.channel);
}

bool MemChEditor::ConfirmGTexMessage(std::string_view key)
{
    return sheet::ConfirmGTexMessage(prompts_, key) == core::PromptAnswer::Ok;
}

void MemChEditor::MarkModified()
{
    memory::SetMemChModified();
}

std::string& MemChEditor::BankName(int bank) const
{
    return memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Name;
}

std::span<const memory::memchtable> MemChEditor::Channels(int bank) const
{
    return memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Ch;
}

void MemChEditor::BankNameCommitted()
{
    // The editor hears this event itself: HandleEvent then refills the name list and redraws the
    // tuner panels.
    sheet::EvMan().Post(sheet::EvBankNamesChanged, CurrentBank(), 0);
}

void MemChEditor::RxEntry()
{
    // The place is stored before the key is injected, because the key carries no channel and
    // RxEntryChannel is where it can be asked for. The sheet's entry number runs through all
    // banks, so the remainder is the channel within the bank.
    rxEntry_ = {CurrentBank(), View().CurrentEntry() % memory::MemChPerBank};
    panels::InjectPanelKey(panels::KeyMemRxEntry, 0);
}

void MemChEditor::MemoryWriteEntry()
{
    // Same order as in RxEntry, but the place is kept apart, so a write request does not disturb
    // the channel last chosen for reception.
    mw_ = {CurrentBank(), View().CurrentEntry() % memory::MemChPerBank};
    panels::InjectPanelKey(panels::KeyMemWrite, 0);
}

void MemChEditor::LoadBlankList()
{
    // Each bank is copied whole, so its name is reset too, unlike in ClearBank.
    for (std::size_t bank = 0; bank < memory::LiveTables.Bank.size(); ++bank)
        memory::LiveTables.Bank[bank] = memory::BlankTemplate.Bank[bank];
    // The new list has no file and no unsaved changes.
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

bool MemChEditor::ReadBankCsv(const std::filesystem::path& path)
{
    return memorylists::ImportMemBankCsv(memory::LiveTables, path, CurrentBank(), Context());
}

bool MemChEditor::WriteBankCsv(const std::filesystem::path& path)
{
    return memorylists::ExportMemBankCsv(memory::LiveTables, path, CurrentBank(), Context());
}

void MemChEditor::BankImported()
{
    // Posted after the import has filled the tables, so listeners read the new channels.
    sheet::EvMan().Post(sheet::EvBankImported, CurrentBank(), 0);
    memory::SetMemChModified();
}

void MemChEditor::OpenLastFile()
{
    ApplyColumnMenu();
    // The value 1 stands for a first start and is set to 2 here, so the preset is chosen once. It
    // replaces the last file's path, and the read below then takes it like any other list; without
    // a preset the path becomes empty.
    if (core::Common.iniload == 1) {
        lastFile_ = FirstRunPreset(Context());
        core::Common.iniload = 2;
    }
    if (memory::IsMemChReloadPending()) {
        // Only a successful read posts the opened event here; LoadBlankList posts an event of its
        // own for the new list.
        if (ReadLastFile())
            sheet::EvMan().Post(sheet::EvMemListOpened, AllBanks, AllBanks);
        else
            LoadBlankList();
        View().RefreshSheet();
        RestoreBankName();
    }
    // Cleared whether the read succeeded or not, so one request leads to one attempt.
    memory::ClearMemChReloadPending();
}

void MemChEditor::ClearBank(int bank)
{
    // Open edits are committed before the channels are replaced; committed later, an old value
    // could land in the cleared bank.
    CommitSheets();
    auto& channels = memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Ch;
    // Only the channels are replaced; the bank keeps its name.
    channels = memory::BlankTemplate.Bank[static_cast<std::size_t>(bank)].Ch;
    if (bank == CurrentBank())
        View().RefreshSheet();
    sheet::EvMan().Post(sheet::EvBankCleared, bank, 0);
    memory::SetMemChModified();
}

bool MemChEditor::LoadTvPreset(int preset)
{
    // Refused before the number is used to look up a name or a table.
    if (preset < 0 || preset >= memorylists::TvPresetCount)
        return false;
    if (BankInUse(CurrentBank())) {
        char question[96];
        // The length limit cuts a long preset name so that the text and its terminator fit the 96
        // bytes.
        std::snprintf(question, sizeof question, "All TV CH will be replaced with '%s' table.",
                      memorylists::TvPresetName(preset).c_str());
        // Cancel is the default answer, and anything but OK returns before the bank is touched.
        if (prompts_.Show(question, core::PromptIcon::Warning, core::PromptButtons::OkCancel,
                          core::PromptAnswer::Cancel) != core::PromptAnswer::Ok)
            return false;
    }
    memorylists::LoadTvPreset(TvPresetKind, CurrentBank(), preset);
    View().RefreshSheet();
    sheet::EvMan().Post(sheet::EvTvPresetLoaded, CurrentBank(), 0);
    memory::SetMemChModified();
    return true;
}

void MemChEditor::OnEvent(void* user, const sheet::cmcEvent& event)
{
    // The bus calls a plain function; the user value is the object given to AddListener in the
    // constructor.
    static_cast<MemChEditor*>(user)->HandleEvent(event);
}

void MemChEditor::HandleEvent(const sheet::cmcEvent& event)
{
    const int a = static_cast<int>(event.a);
    const int b = static_cast<int>(event.b);
    switch (event.number) {
    case sheet::EvRxEntry:
        rxEntry_ = {a, b};
        panels::InjectPanelKey(panels::KeyMemChSelect, 0);
        break;
    case sheet::EvMemChClicked:
        // As in RxEntry, the channel is stored before the key goes out; then the cursor follows
        // the click, with bank and channel joined again into the entry number that runs through
        // all banks.
        rxEntry_ = {a, b};
        panels::InjectPanelKey(panels::KeyMemChSelect2, 0);
        View().GoToEntry(a * memory::MemChPerBank + b);
        break;
    case sheet::EvMemoryWriteRequest:
        mw_ = {a, b};
        panels::InjectPanelKey(panels::KeyMemSpare, 0);
        break;
    case sheet::EvBankNamesChanged:
        // This event names no channel, so -1 redraws a receiver on any channel of the current
        // bank.
        RefreshReceiverChannel(CurrentBank(), -1);
        View().ShowBankNames();
        break;
    case sheet::EvMemListNew:
    case sheet::EvMemListOpened:
        RefreshReceiverChannel(a, b);
        View().ShowBankNames();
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
    // Both receivers are checked without stopping at a match, since they can stand on the same
    // channel.
    for (int rx : {core::RxMain, core::RxSub}) {
        const core::sys_s& sys = core::Sys[rx];
        if (sys.Bank == bank && (channel < 0 || sys.Ch == channel))
            rxlogic::Windows().RedrawTunerChannel(rx);
    }
}

} // namespace editors
