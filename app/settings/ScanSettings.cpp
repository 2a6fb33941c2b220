/*
 * Copies one receiver's scan settings and the scope settings out of the global records into a
 * plain structure, and back again when the dialog is taken over. The scan record is picked by
 * receiver index, but the scope record is a single one, so a scope change made from either
 * receiver's dialog affects both. Number fields travel as text and are parsed on the way back.
 * Bank and channel choices skip the structure and go into the scan record at once. The bank
 * selections and the sheet page are kept in the registry, and the range tables go to and from CSV
 * files once the sheets have been told to commit their edits.
 */
#include "app/settings/ScanSettings.h"

#include "app/core/Common.h"
#include "app/core/CsvSeparators.h"
#include "app/core/FrequencyDots.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/uitool.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/RangeCsvFiles.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <algorithm>
#include <cstdio>

namespace settings {
namespace {

using core::SettingsKey;

// Indexed directly by the panel kind, so a new or moved kind needs its title at the same position.
constexpr const char* PanelTitles[ScanPanelCount] = {
    "Program Scan", "AutoMW Scan", "Memory Scan", "Priority Scan", "Scan Delay", "Scope (FREQ)", "WX Alert",
    "Scope (TIME)",
};

// The scan settings' mode flags in the order of the boxes.
constexpr uint8_t core::scanset_s::*ModeFields[ScanModeBoxCount] = {
    &core::scanset_s::Lsb, &core::scanset_s::Usb, &core::scanset_s::Cw,  &core::scanset_s::Am,
    &core::scanset_s::Fm,  &core::scanset_s::Wfm, &core::scanset_s::Dv,  &core::scanset_s::P25,
};

constexpr int ProgNoMax = 49;
constexpr int PrioIntervalMin = 2;
constexpr int PrioIntervalMax = 60;
// Lies below the valid range of both number fields, so text that fails to parse is turned away by
// the ordinary range checks.
constexpr int NotANumber = -1;
// A fixed frequency for the DV and P25 availability checks, so the boxes do not depend on where
// the receiver is tuned.
constexpr uint32_t DigitalCheckHz = 10000;
constexpr char TabKey[] = "\\Display\\console\\compo\\meter";
constexpr char MainBankSelKey[] = "\\Setting\\scan\\status\\banksel";
constexpr char SubBankSelKey[] = "\\Setting\\scan\\status2\\banksel";
constexpr char ClearBankQuestion[] = "1BANK All Clear, Sure?";

// "%2d " and the text.
std::string Numbered(int number, const std::string& text)
{
    // Two digits, the space and the terminator need four bytes; snprintf would cut a longer number
    // rather than overrun. Number 7 gives " 7 ", which keeps it aligned with two-digit entries.
    char head[8];
    std::snprintf(head, sizeof head, "%2d ", number);
    return head + text;
}

int ProgramNumberOf(std::string_view text)
{
    // The upper limit is one past the largest program number on purpose: "120" is clamped to 50
    // and then refused by the callers, where a limit of 49 would turn it into a valid number.
    return core::EditToIntClamped(text, NotANumber, ProgNoMax + 1, NotANumber);
}

void LoadFlags(const core::RegistryHelper& registry, const char* subkey, uint8_t* flags)
{
    // Each bank has its own registry value, named by its number in decimal ("0", "1" and so on).
    // The flags array must hold MemoryBankCount entries.
    for (int bank = 0; bank < core::MemoryBankCount; ++bank)
        flags[bank] = static_cast<uint8_t>(
            registry.RegReadIntRange(platform::Hive::CurrentUser, SettingsKey(subkey), std::to_string(bank), 0, 1, 0));
}

void SaveFlags(const core::RegistryHelper& registry, const char* subkey, const uint8_t* flags)
{
    for (int bank = 0; bank < core::MemoryBankCount; ++bank)
        registry.RegWriteInt(platform::Hive::CurrentUser, SettingsKey(subkey), std::to_string(bank), flags[bank]);
}

} // namespace

const char* ScanPanelTitle(int kind)
{
    // A kind outside the table takes the nearest title: -1 gives "Program Scan" and 8 gives "Scope
    // (TIME)".
    return PanelTitles[std::clamp(kind, 0, ScanPanelCount - 1)];
}

ScanSetControls ScanSetDialogData(int rx)
{
    const core::scanset_s& set = core::ScanSet[rx];
    const core::scopeset_s& scope = core::ScopeSet;
    ScanSetControls c;
    c.progAllArea = set.ProgAllArea != 0;
    c.progNo = std::to_string(set.ProgNo);
    c.pskip = set.Pskip != 0;
    c.skip = set.Skip != 0;
    c.sel = set.Sel != 0;
    c.modeSel = set.Mode != 0;
    // The box number selects a member pointer, so ModeFields has to keep the order of ScanModeBox,
    // or a tick would land in another mode's flag.
    for (size_t box = 0; box < ScanModeBoxCount; ++box)
        c.modes[box] = set.*ModeFields[box] != 0;
    c.bankScanType = set.BankScanType;
    c.delayType = set.DelayType;
    c.restartDelay = set.RestartDelay;
    // The record counts weather channels from 1 and the list from 0, so channel 3 is shown as
    // index 2; GetScanSetData adds the one back.
    c.wxIndex = set.WxChannel - 1;
    c.prioInterval = std::to_string(set.PrioInterval);
    c.stepLimit = scope.StepLimit;
    c.stepHalf = scope.StepHalf != 0;
    c.wfmMoni = scope.WfmMoni != 0;
    c.wbEnable = scope.Wb_ena != 0;
    c.wbAfMoni = scope.Wb_afmoni != 0;
    c.timeFileInterval = scope.TimeFileInterval;
    return c;
}

ModeBoxState ModeSelectEnabling(int rx, bool modeSel)
{
    const bool main = rx == core::RxMain;
    ModeBoxState state;
    state.groupEnabled = modeSel;
    for (const ScanModeBox box : {BoxAm, BoxFm, BoxWfm})
        state.enabled[box] = modeSel;
    for (const ScanModeBox box : {BoxLsb, BoxUsb, BoxCw})
        state.enabled[box] = modeSel && main;
    // Visibility looks at neither "MODE SEL" nor the receiver, so a digital box can be visible and
    // still disabled, for example on SUB.
    state.dvVisible = !rxlogic::IsDvUnavailableOption(DigitalCheckHz, rxlogic::ModeDv);
    state.p25Visible = !rxlogic::IsP25UnavailableRange(DigitalCheckHz, rxlogic::ModeP25);
    // The digital modes must also pass the availability check for this receiver, on top of the
    // conditions shared with LSB, USB and CW.
    state.enabled[BoxDv] = modeSel && main && !rxlogic::IsModeUnavailable(DigitalCheckHz, rxlogic::ModeDv, rx);
    state.enabled[BoxP25] = modeSel && main && !rxlogic::IsModeUnavailable(DigitalCheckHz, rxlogic::ModeP25, rx);
    return state;
}

bool IsProgramNumberEnabled(int kind, bool allArea)
{
    return kind != rxlogic::ScanPanelProgram || !allArea;
}

bool GetScanSetData(int rx, const ScanSetControls& c)
{
    core::scanset_s& set = core::ScanSet[rx];
    core::scopeset_s& scope = core::ScopeSet;
    set.ProgAllArea = c.progAllArea ? 1 : 0;
    set.Pskip = c.pskip ? 1 : 0;
    const int progNo = ProgramNumberOf(c.progNo);
    // Compared before the record is written, because the result reports a real change. Retyping
    // the stored number, or entering "50" or letters, leaves the record alone and returns false.
    const bool progMoved = progNo >= 0 && progNo <= ProgNoMax && progNo != set.ProgNo;
    if (progMoved)
        set.ProgNo = progNo;
    set.Sel = c.sel ? 1 : 0;
    set.Skip = c.skip ? 1 : 0;
    for (size_t box = 0; box < ScanModeBoxCount; ++box)
        set.*ModeFields[box] = c.modes[box] ? 1 : 0;
    set.Mode = c.modeSel ? 1 : 0;
    // An index of -1 from a control without a selection becomes 0, the current bank.
    set.BankScanType = std::clamp(c.bankScanType, 0, 2);

    scope.StepLimit = c.stepLimit;
    scope.StepHalf = c.stepHalf ? 1 : 0;
    scope.WfmMoni = c.wfmMoni ? 1 : 0;
    scope.Wb_ena = c.wbEnable ? 1 : 0;
    // The save clock restarts only on a real change, so taking over the dialog with the same
    // interval does not disturb a running log. The new interval is stored before the reset.
    if (c.timeFileInterval != scope.TimeFileInterval) {
        scope.TimeFileInterval = c.timeFileInterval;
        scope::ResetLevelLogSlot();
    }
    // Left out while the scope is off. The step settings above already hold their new values when
    // the span is clamped.
    if (core::Ram.ScopeKind != scope::ScopeKindOff)
        scope::ClampScopeSpan();
    scope.Wb_afmoni = c.wbAfMoni ? 1 : 0;

    // Unlike the program number, an interval out of range is corrected rather than refused: "1"
    // becomes 2 and "90" becomes 60. The stored value serves as the fallback for text that is no
    // number.
    set.PrioInterval = core::EditToIntClamped(c.prioInterval, PrioIntervalMin, PrioIntervalMax, set.PrioInterval);
    set.WxChannel = c.wxIndex + 1;
    set.RestartDelay = c.restartDelay;
    set.DelayType = c.delayType;
    return progMoved;
}

bool IsProgramNumberText(std::string_view text)
{
    const int number = ProgramNumberOf(text);
    return number >= 0 && number <= ProgNoMax;
}

bool IsPriorityIntervalText(std::string_view text)
{
    // The limits are set wider than the valid range, so "90" is clamped to 61 and refused instead
    // of passing as 60. While "15" is typed, the first "1" is refused as well and the second digit
    // makes the text acceptable.
    const int number = core::EditToIntClamped(text, NotANumber, PrioIntervalMax + 1, NotANumber);
    return number >= PrioIntervalMin && number <= PrioIntervalMax;
}

std::vector<std::string> BankItems()
{
    std::vector<std::string> items;
    int bank = 0;
    // The bank number advances with each item, so an item's position in the box is the bank index
    // that SetMwBank and SetPrioBank expect.
    for (const memory::banktable& table : memory::LiveTables.Bank)
        items.push_back(Numbered(bank++, table.Name));
    return items;
}

std::vector<std::string> ChannelItems(int bank)
{
    std::vector<std::string> items;
    int ch = 0;
    // The bank indexes the table without a check, so the caller must pass a valid one, not the -1
    // of an empty selection.
    for (const memory::memchtable& channel : memory::LiveTables.Bank[static_cast<size_t>(bank)].Ch) {
        // An unused channel without a name falls to the other branch and shows just its number.
        if (channel.Used && channel.Name.empty())
            items.push_back(Numbered(ch, "( " + core::FormatFrequencyDots(channel.Freq, true) + " )"));
        else
            items.push_back(Numbered(ch, channel.Name));
        // Counts unused channels too, so that the list position stays equal to the channel number
        // stored by SetPrioChannel.
        ++ch;
    }
    return items;
}

void SetMwBank(int rx, int index)
{
    if (index >= 0 && index < memory::MemBankCount)
        core::ScanSet[rx].MwBank = index;
}

bool SetPrioBank(int rx, int index)
{
    // Choosing the stored bank again returns false, the same as an index out of range.
    if (index < 0 || index >= memory::MemBankCount || index == core::ScanSet[rx].PrioBank)
        return false;
    core::ScanSet[rx].PrioBank = index;
    return true;
}

void SetPrioChannel(int rx, int index)
{
    if (index >= 0 && index < memory::MemChPerBank)
        core::ScanSet[rx].PrioCh = index;
}

bool ClearMwBank(int rx, core::Prompts& prompts)
{
    // Any answer other than OK leaves before the bank is touched.
    if (prompts.Show(ClearBankQuestion, core::PromptIcon::Warning, core::PromptButtons::OkCancel)
        != core::PromptAnswer::Ok)
        return false;
    // Clears the bank last stored by SetMwBank for this receiver, so the box choice must have been
    // stored before this call.
    rxlogic::MemoryEditor().ClearBank(core::ScanSet[rx].MwBank);
    return true;
}

int LoadBankSelect(const core::RegistryHelper& registry)
{
    const int tab = static_cast<int>(registry.RegReadIntRange(platform::Hive::CurrentUser, SettingsKey(TabKey), "Tab", 0, 1, 0));
    // Both receivers' flags are loaded whatever the model is; the model matters on saving.
    LoadFlags(registry, MainBankSelKey, core::ScanSet[core::RxMain].banksel);
    LoadFlags(registry, SubBankSelKey, core::ScanSet[core::RxSub].banksel);
    return tab;
}

void SaveBankSelect(const core::RegistryHelper& registry, int tab)
{
    // Declared first and kept until the function returns, so its lifetime spans all the writes
    // below.
    const platform::Registry::Batch batch(registry.Store());
    registry.RegWriteInt(platform::Hive::CurrentUser, SettingsKey(TabKey), "Tab", static_cast<uint32_t>(tab));
    SaveFlags(registry, MainBankSelKey, core::ScanSet[core::RxMain].banksel);
    // On other models the stored SUB selections stay in the registry as they were.
    if (core::Common.mtype == core::ModelDual)
        SaveFlags(registry, SubBankSelKey, core::ScanSet[core::RxSub].banksel);
}

memorylists::ListFileContext ProgramListFileContext(core::Prompts& prompts)
{
    memorylists::ListFileContext context;
    context.decimalSeparator = core::DecimalSeparator();
    context.listSeparator = core::ListSeparator();
    // The context keeps a pointer, so the prompts object must outlive it.
    context.prompts = &prompts;
    return context;
}

bool ImportRangeTable(RangeTable table, const std::filesystem::path& path, core::Prompts& prompts)
{
    // Sent before the file is read, so that an edit still open in a sheet is not committed on top
    // of the imported rows.
    sheet::EvMan().Send(sheet::EvCommitEdits);
    const memorylists::ListFileContext context = ProgramListFileContext(prompts);
    return table == RangeTable::ProgramEdges ? memorylists::ImportProgScanCsv(memory::LiveTables, path, context)
                                             : memorylists::ImportSkipCsv(memory::LiveTables, path, context);
}

bool ExportRangeTable(RangeTable table, const std::filesystem::path& path, core::Prompts& prompts)
{
    // Sent first so that a cell still being edited can reach the live tables before they are
    // written out.
    sheet::EvMan().Send(sheet::EvCommitEdits);
    const memorylists::ListFileContext context = ProgramListFileContext(prompts);
    return table == RangeTable::ProgramEdges ? memorylists::ExportProgScanCsv(memory::LiveTables, path, context)
                                             : memorylists::ExportSkipCsv(memory::LiveTables, path, context);
}

} // namespace settings
