/*
 * Runs one cell of a sheet or menu: it finds the table entry behind the cell, shows or edits one
 * field of it, and carries out the pop-up menu's operations. Process loads the entry into a datCh
 * record, lets the rule for empty entries decide whether the cell may run, and calls the handler
 * that the Handlers table gives for it. The handler passes a field to one of the capsule's value
 * cells, stores the record when that reports a change, and sets greying and icons. The record, the
 * capsule and the empty state travel together in a CellRun. After the handler come the callback
 * and the marking of modified tables.
 */
#include "app/cells/indActiveCell.h"

#include "app/cells/CellHelpers.h"
#include "app/cells/CellServices.h"
#include "app/cells/CloneSheetCells.h"
#include "app/core/SettingTables.h"
#include "app/core/uitool.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/memory/LiveTables.h"
#include "app/memory/ModeFixups.h"
#include "app/memory/TableFlags.h"
#include "app/memory/TableText.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcClipCh.h"
#include "app/sheet/cmcEvMan.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace cells {
namespace {

using namespace sheet;

// HighestFrequency + 1 is stored on purpose by SlotChannel: a frequency above the limit marks an
// entry that is in use but has no valid frequency yet.
constexpr uint32_t HighestFrequency = datCh::HighestFrequency;
// Frequencies are kept as MHz with six decimals, so this is 1300 MHz.
constexpr uint32_t HighestReceivable = 1300000000;
constexpr int ToneOff = 0, ToneTsql = 1, ToneDtcs = 2, ToneTsqlR = 5, ToneDtcsR = 6;
constexpr int P25SqlOff = 0, P25SqlSelective = 2;
constexpr int DvSqlDsql = 1, DvSqlCsql = 2;
// The item of the step list that makes AutoUserTs count; with any other item the user-step cell is
// greyed.
constexpr int UserStep = 26;
// An automatic range has two edges and no single frequency, so its mode list is looked up for this
// fixed one, 0.01 MHz, the lowest that the frequency cells accept.
constexpr int AutoModeListFrequency = 10000;
constexpr std::size_t ChannelTextLength = 64;
constexpr std::size_t RangeNameLength = 32;
constexpr std::size_t P25NameLength = 12;
constexpr core::ColorValue SeparatorGrey = 0x808080;
constexpr core::ColorValue SeparatorLight = 0xC0C0C0;

// One run of the engine over one cell.
struct CellRun {
    cmcCellCapsule& c;
    datCh& r;
    int category;
    int cell;
    int number;
    // The template that new and cleared rows are filled from; it stays empty when the category has
    // no table behind it.
    ChannelSource blank;
    bool empty = false;           // the entry counts as empty (rule table)
    uint32_t flags = ResultDone;
};

// A cell's handler: its value cell over the record's field and the rules
// that go with the field. The memory, monitor and clone channel cells of a
// field share one handler.
using Handler = void (*)(CellRun&);

bool IsFm(const datCh& r)
{
    return r.Mode == ModeFm;
}

void Store(CellRun& run)
{
    run.r.StoreReload();
}

// Shows the field again after a handler has brought a committed value into
// its range, as a run without a command would.
template <typename ValueCell>
void ShowAgain(CellRun& run, ValueCell valueCell)
{
    // Without a key or commit state the value cell only rewrites valueText. If editState were left
    // set, it would read typedText again and overwrite the corrected value. Both are restored
    // because the callback still gets this capsule.
    cmcCellCapsule& c = run.c;
    const bool keyMode = c.keyMode;
    const int32_t editState = c.editState;
    c.keyMode = false;
    c.editState = 0;
    valueCell();
    c.keyMode = keyMode;
    c.editState = editState;
}

void Grey(CellRun& run, bool grey)
{
    // Greying is only a display hint. The handlers set it after their value cell has run, so a
    // greyed field still takes edits.
    run.c.greyText = grey;
}

template <typename Field>
void Choice(CellRun& run, std::string_view list, Field& field)
{
    // The fields differ in type, while the capsule works on int32_t, so the value goes through a
    // copy and is written back only on a change.
    int32_t value = static_cast<int32_t>(field);
    if (run.c.ChoiceCell(list, Flex0, value)) {
        field = static_cast<Field>(value);
        Store(run);
    }
}

// A frequency of the channel-like tables, MHz with six decimals.
bool Frequency(CellRun& run, uint32_t& field)
{
    // A frequency of 145.5 MHz is held as 145500000. Key stepping is off, so space and backspace
    // open the editor instead of moving the value by 1 Hz.
    return run.c.DecimalCell(field, 6, 6, 0.01, 3299.999999, false, run.empty);
}

// The typed frequency, when the typed text gives one; nullopt otherwise.
std::optional<uint32_t> TypedFrequency(const cmcCellCapsule& c)
{
    // A scratch capsule does the parsing, so that the real one keeps its text and edit request.
    // The limits must match those in Frequency, or the entry would be created for a different
    // value than the one then stored.
    cmcCellCapsule scratch;
    scratch.typedText = c.typedText;
    scratch.editState = c.editState;
    uint32_t frequency = 0;
    if (!scratch.DecimalCell(frequency, 6, 6, 0.01, 3299.999999, false, true))
        return std::nullopt;
    return frequency;
}

// A key cell of an empty entry that commits something creates the entry:
// in use, stored, started afresh from the template for the typed frequency
// (0 for the name cells), and the edit is then applied.
void CreateOnCommit(CellRun& run, bool frequencyCell)
{
    if (!run.empty || !run.c.Committing())
        return;
    uint32_t frequency = 0;
    if (frequencyCell) {
        const std::optional<uint32_t> typed = TypedFrequency(run.c);
        // Text without a digit gives no frequency, and then no entry is created.
        if (!typed)
            return;
        frequency = *typed;
    } else if (core::TrimRightBlanks(run.c.typedText).empty()) {
        return;
    }
    run.r.Used = 1;
    run.r.StoreCurrent();
    // The reset works on the table row, not on this record. The row must therefore be stored as
    // used before it, and reloaded after it, or the next store would put the old fields back over
    // the template's.
    memorylists::ResetEntryForFrequency(run.r.Source(), run.blank, run.r.Kind(), run.r.Row(), frequency);
    run.r.Reload();
    // From here on the entry is treated as filled; otherwise Process would blank the cell's text
    // at the end of the run.
    run.empty = false;
}

void PostForChannel(uint32_t event, int number)
{
    // The event carries the number in two parts: channel 1234 is posted as 12 and 34.
    EvMan().Post(event, number / 100, number % 100);
}

// --- channel cells ------------------------------------------------------

void ChannelName(CellRun& run)
{
    CreateOnCommit(run, false);
    const bool wasInUse = run.r.Used;
    if (run.c.TextCell(run.r.Name, ChannelTextLength)) {
        Store(run);
        // Only the memory channels' editor reads the pair as bank and channel.
        if (wasInUse && run.category == CT_Mch)
            PostForChannel(EvChannelNameChanged, run.number);
    }
}

void SubName(CellRun& run)
{
    if (run.c.FixedTextCell(run.r.SubName)) {
        // The sub name is brought into its permitted form before it is stored, so the table does
        // not receive the raw input.
        memory::SanitizeSubName(run.r.SubName);
        Store(run);
    }
}

void CloneName(CellRun& run)
{
    CreateOnCommit(run, false);
    SubName(run);
}

void ChannelFrequency(CellRun& run)
{
    CreateOnCommit(run, true);
    datCh& r = run.r;
    if (Frequency(run, r.Freq)) {
        r.StoreCurrent();
        const int mode = memory::FixModeForFrequency(r.Freq, r.Mode);
        // The filter is reset only when the new frequency forces another mode; otherwise the
        // chosen filter survives a change of frequency.
        if (mode != r.Mode) {
            r.Mode = mode;
            r.Filter = core::GetDefaultFilterForMode(mode);
        }
        Store(run);
        PostForChannel(EvChannelFreqChanged, run.number);
    }
    // The icon states are worked out on every run, because Process clears them at the start of
    // each.
    if (r.IsOutOfRange())
        run.c.stateFlags |= cmcCellCapsule::StateWarning;
    if (run.category == CT_CLMch && r.HasBadFrequency()) {
        run.c.stateFlags |= cmcCellCapsule::StateError;
        // An invalid frequency is blanked only when the cell is merely drawn; a run with a command
        // keeps its text.
        if (run.c.command == CmdNone && run.c.editRequest != EditOpenEditor)
            run.c.valueText.clear();
    }
}

void Duplex(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_DUP", run.r.Dup);
}

void Offset(CellRun& run)
{
    // Unlike a frequency, an offset may be 0, so the range starts there.
    if (run.c.DecimalCell(run.r.Offset, 6, 6, 0, 1000, false, false))
        Store(run);
    Grey(run, run.r.Dup == 0);
}

// A mode from the list for the frequency; the filter is then fitted to it.
void FittedMode(CellRun& run, uint32_t listFrequency, int32_t& mode, int32_t& filter)
{
    int32_t value = mode;
    if (run.c.ChoiceCell(ModeListForFrequency(listFrequency), Flex0, value)) {
        mode = value;
        // The filter depends on the mode, so both change together before the record is stored; a
        // filter left over from the old mode might not exist in the new one.
        filter = memory::FixFilterForMode(value, filter);
        Store(run);
    }
}

void Mode(CellRun& run)
{
    FittedMode(run, run.r.Freq, run.r.Mode, run.r.Filter);
}

void Filter(CellRun& run)
{
    Choice(run, FilterListForMode(run.r.Mode), run.r.Filter);
}

void Attenuator(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Misc_OnOff2", run.r.Att);
    // Greyed for a frequency of 0 and for frequencies above 1300 MHz.
    Grey(run, run.r.Freq < 1 || run.r.Freq > HighestReceivable);
}

void Step(CellRun& run)
{
    // The clone image's channels have a step list of their own.
    Choice(run, run.category == CT_CLMch ? "GI_Sheet_Sel_CLMch_TS" : "GI_Sheet_Sel_Mch_TS", run.r.Ts);
}

void Select(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Misc_OnOff2", run.r.Sel);
}

void Skip(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_SKIP", run.r.Skip);
}

void ToneType(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_TONETYPE", run.r.ToneType);
    Grey(run, !IsFm(run.r));
}

bool IsDtcsTone(int tone)
{
    return tone == ToneDtcs || tone == ToneDtcsR;
}

bool IsTsqlTone(int tone)
{
    return tone == ToneTsql || tone == ToneTsqlR;
}

void Ctcss(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_TSQL", run.r.Ctcss);
    // The CTCSS cell is greyed for DTCS tone types, and the DTCS cells are greyed for TSQL ones.
    // Tone types other than the five named constants leave all of these cells active in FM.
    Grey(run, !IsFm(run.r) || run.r.ToneType == ToneOff || IsDtcsTone(run.r.ToneType));
}

void DtcsCode(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_DTCSC", run.r.Dtcs);
    Grey(run, !IsFm(run.r) || run.r.ToneType == ToneOff || IsTsqlTone(run.r.ToneType));
}

void DtcsPolarity(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_DTCSP", run.r.DtcsP);
    Grey(run, !IsFm(run.r) || run.r.ToneType == ToneOff || IsTsqlTone(run.r.ToneType));
}

void Canceller(CellRun& run)
{
    int32_t value = run.r.Canceller;
    if (run.c.ChoiceCell("GI_Sheet_Sel_Mch_CANCELER", Flex0, value)) {
        run.r.Canceller = value;
        // A canceller and VSC exclude each other.
        if (value != memory::ChannelCancellerOff)
            run.r.Vsc = 0;
        Store(run);
    }
    Grey(run, !IsFm(run.r));
}

void CancellerFrequency(CellRun& run)
{
    const auto cell = [&run] { return run.c.IntegerCell(run.r.CancellerFreq, 300, 3000); };
    if (cell()) {
        // The frequency is rounded to the nearest ten: 1234 becomes 1239 / 10 * 10 = 1230 and 1235
        // becomes 1240. The value cell has already shown the unrounded number by then, hence the
        // second showing below.
        run.r.CancellerFreq = std::clamp((run.r.CancellerFreq + 5) / 10 * 10, 300, 3000);
        Store(run);
        ShowAgain(run, cell);
    }
    Grey(run, !IsFm(run.r) || run.r.Canceller != memory::ChannelCancellerTrain);
}

void Vsc(CellRun& run)
{
    int32_t value = run.r.Vsc;
    if (run.c.ChoiceCell("GI_Sheet_Sel_Misc_OnOff2", Flex0, value)) {
        run.r.Vsc = static_cast<uint8_t>(value);
        // The counterpart of the rule in Canceller: switching VSC on turns the canceller off,
        // while switching it off leaves the canceller alone.
        if (value)
            run.r.Canceller = memory::ChannelCancellerOff;
        Store(run);
    }
    Grey(run, run.r.Mode == ModeDv || run.r.Mode == ModeP25 || run.r.Mode == ModeWfm);
}

void P25Squelch(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_P25SQL", run.r.P25Sql);
    Grey(run, run.r.Mode != ModeP25);
}

void Nac(CellRun& run)
{
    // Three hex digits give the range 000 to FFF, so no further limit is applied.
    if (run.c.HexCell(run.r.Nac, 3))
        Store(run);
    Grey(run, run.r.Mode != ModeP25 || run.r.P25Sql == P25SqlOff);
}

bool NotSelectiveP25(const datCh& r)
{
    return r.Mode != ModeP25 || r.P25Sql != P25SqlSelective;
}

void TalkgroupDecimal(CellRun& run)
{
    // This cell and TalkgroupHex edit the same field, once in decimal and once in hex, so a change
    // in one shows in the other at its next drawing.
    if (run.c.IntegerCell(run.r.Tgid, 0, 65535))
        Store(run);
    Grey(run, NotSelectiveP25(run.r));
}

int32_t TalkgroupFromHex(int32_t id)
{
    // Four hex digits reach at most FFFF, the same upper limit as that of the decimal cell.
    return id > 0xFFFE ? 0xFFFF : id;
}

int32_t UnitIdFromHex(int32_t id)
{
    // Six hex digits can exceed the decimal cell's limit: FFFFFF is 16777215 and is cut to
    // 9999999, which shows as 98967F. An input of 0 becomes 1.
    return std::clamp(id, 1, 9999999);
}

void TalkgroupHex(CellRun& run)
{
    const auto cell = [&run] { return run.c.HexCell(run.r.Tgid, 4); };
    if (cell()) {
        run.r.Tgid = TalkgroupFromHex(run.r.Tgid);
        Store(run);
        ShowAgain(run, cell);
    }
    Grey(run, NotSelectiveP25(run.r));
}

void UnitIdDecimal(CellRun& run)
{
    if (run.c.IntegerCell(run.r.UnitId, 1, 9999999))
        Store(run);
    Grey(run, NotSelectiveP25(run.r));
}

void UnitIdHex(CellRun& run)
{
    const auto cell = [&run] { return run.c.HexCell(run.r.UnitId, 6); };
    if (cell()) {
        run.r.UnitId = UnitIdFromHex(run.r.UnitId);
        Store(run);
        ShowAgain(run, cell);
    }
    Grey(run, NotSelectiveP25(run.r));
}

void DvSquelch(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_DSSQL", run.r.DvSql);
    Grey(run, run.r.Mode != ModeDv);
}

void DvCallSign(CellRun& run)
{
    std::string& callSign = run.r.CallSign;
    const auto cell = [&] { return run.c.TextCell(callSign, memory::CallSignLength); };
    if (cell()) {
        // Letters are made upper case, and everything but letters, digits, blanks and slashes is
        // dropped, so "ab-1/p" becomes "AB1/P".
        std::string kept;
        for (char c : callSign) {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (std::isalnum(static_cast<unsigned char>(upper)) || upper == ' ' || upper == '/')
                kept += upper;
        }
        // Cutting or filling to the exact length comes before the copy, because the array has room
        // for CallSignLength characters and no more.
        kept.resize(memory::CallSignLength, ' ');
        std::array<char, memory::CallSignLength> field{};
        std::copy(kept.begin(), kept.end(), field.begin());
        memory::SanitizeDvCallSign(field);
        callSign.assign(field.begin(), field.end());
        Store(run);
        // TextCell has shown the text as typed; this second run shows the call sign as it was
        // stored.
        ShowAgain(run, cell);
    }
    Grey(run, run.r.Mode != ModeDv || run.r.DvSql != DvSqlDsql);
}

void DvCode(CellRun& run)
{
    if (run.c.IntegerCell(run.r.DsqlCode, 0, 99))
        Store(run);
    Grey(run, run.r.Mode != ModeDv || run.r.DvSql != DvSqlCsql);
}

void Remark(CellRun& run)
{
    if (run.c.TextCell(run.r.Remark, ChannelTextLength))
        Store(run);
}

// --- bank cells of the clone sheets -------------------------------------

// The bank map follows the channels' places before anyone reads it again.
void BankMapChanged(CellRun& run)
{
    // The callers store the record first, so that the map is brought up to date with the channel's
    // new place and not its old one.
    CloneBankMapChanged();
    run.flags |= ResultBankChanged;
}

void MarkBankConflict(CellRun& run)
{
    if (run.r.Kind() == KindCloneCh && run.r.HasBankConflict(CloneImage()))
        run.c.stateFlags |= cmcCellCapsule::StateError;
}

int FirstFreeSlot(int group)
{
    for (int slot = 0; slot < memory::MemChPerBank; ++slot) {
        if (image::GetBankSlot(CloneImage(), group, slot) == image::layout::SlotEmpty)
            return slot;
    }
    // A full bank gives 0 as well, so a result of 0 does not prove that slot 0 is free.
    return 0;
}

bool InBank(const datCh& r)
{
    // Group numbers from BankGroupCount up mean that the channel belongs to no bank.
    return r.BankGroup < image::layout::BankGroupCount;
}

void BankGroup(CellRun& run)
{
    datCh& r = run.r;
    if (r.Kind() != KindCloneCh)
        return;
    int32_t group = r.BankGroup;
    // Choosing the group the channel already has must do nothing, or the channel would jump to
    // another slot of its own bank.
    if (run.c.ParseChoice("GI_Sheet_Sel_Mch_Bank_Group", group, 1, Flex0) && group != r.BankGroup) {
        r.BankGroup = group;
        // The old slot number means nothing in another bank, so the channel takes the first free
        // slot there, or 0 when it leaves the banks.
        r.BankCh = InBank(r) ? FirstFreeSlot(group) : 0;
        Store(run);
        BankMapChanged(run);
    }
    MarkBankConflict(run);
}

void BankSlot(CellRun& run)
{
    datCh& r = run.r;
    if (r.Kind() != KindCloneCh || !InBank(r)) {
        // A channel outside the banks has no slot to show or edit.
        run.c.valueText.clear();
        return;
    }
    int32_t slot = r.BankCh;
    // Passing the bank makes space and backspace skip taken slots. A typed number is accepted even
    // if its slot is taken; the conflict check below then decides about the error icon.
    if (run.c.IntegerCell(slot, 0, memory::MemChPerBank - 1, r.BankGroup) && slot != r.BankCh) {
        r.BankCh = slot;
        Store(run);
        BankMapChanged(run);
    }
    MarkBankConflict(run);
}

// The channel in a slot of a bank sheet; a new channel number puts that
// channel there and sends the one before out of the bank.
void SlotChannel(CellRun& run)
{
    const int bank = CloneBankOfSheet(run.c.sheetParameters);
    if (bank < 0 || run.number < 0 || run.number >= memory::MemChPerBank)
        return;
    const int inSlot = image::GetBankSlot(CloneImage(), bank, run.number);
    const bool emptySlot = inSlot == image::layout::SlotEmpty;
    const int lastRow = RowsOfKind(KindCloneCh).last;
    if (run.c.keyMode && (run.c.command == CmdSpace || run.c.command == CmdBackspace))
        run.c.command = CmdEnter;
    // An empty slot, or one that names no channel row, starts from row 0, because
    // ChannelNumberCell needs a number to work on.
    int32_t row = inSlot <= lastRow ? inSlot : 0;
    if (run.c.ChannelNumberCell(row, 0, lastRow, emptySlot) && row != inSlot) {
        datCh channel(&CloneImage());
        // The former occupant leaves first, or two channels would claim this slot. It loses only
        // its place in the bank and stays in use with its other fields.
        if (inSlot <= lastRow) {
            channel.Load(KindCloneCh, inSlot);
            channel.BankGroup = image::layout::NoBankGroup;
            channel.BankCh = 0;
            channel.StoreCurrent();
        }
        channel.Load(KindCloneCh, row);
        // Read before the place is overwritten below: it tells whether the channel is being pulled
        // out of another slot.
        const bool wasInBank = InBank(channel);
        if (!channel.Used) {
            channel.Used = 1;
            // An unused channel gets an invalid frequency on purpose. EmptyChannel then still
            // counts it as empty, and RunsOnEmptyEntry leads the user to its frequency cell.
            channel.Freq = HighestFrequency + 1;
        }
        channel.BankGroup = bank;
        channel.BankCh = run.number;
        channel.StoreCurrent();
        CloneBankMapChanged();
        run.empty = false;
        // The flag is needed only when the channel had a place before, since then a second slot
        // has changed besides this one.
        if (wasInBank)
            run.flags |= ResultBankChanged;
    }
    if (inSlot > lastRow + 1 && !emptySlot)
        run.c.stateFlags |= cmcCellCapsule::StateError;
    if (emptySlot && run.c.command == CmdNone && !run.c.Committing())
        run.c.valueText.clear();
}

// --- range cells --------------------------------------------------------

template <std::string datCh::*Name>
void RangeName(CellRun& run)
{
    CreateOnCommit(run, false);
    if (run.c.TextCell(run.r.*Name, RangeNameLength))
        Store(run);
}

// The field is a template argument, so one function serves the scan, automatic and skip ranges and
// still fits the plain Handler pointer.
template <uint32_t datCh::*Edge>
void LowerEdge(CellRun& run)
{
    CreateOnCommit(run, true);
    if (Frequency(run, run.r.*Edge))
        Store(run);
}

// The upper edge never creates an entry: it is no key cell in EmptyRules, so input on an empty
// range is redirected to the lower edge first.
template <uint32_t datCh::*Edge>
void UpperEdge(CellRun& run)
{
    if (Frequency(run, run.r.*Edge))
        Store(run);
}

void ScanAttenuator(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_SCATT", run.r.ScanAtt);
}

void AutoOffset(CellRun& run)
{
    if (run.c.DecimalCell(run.r.AutoOffset, 6, 6, 0, 1000, false, false))
        Store(run);
}

void AutoMode(CellRun& run)
{
    FittedMode(run, AutoModeListFrequency, run.r.AutoMode, run.r.AutoFilter);
}

void AutoFilter(CellRun& run)
{
    Choice(run, FilterListForMode(run.r.AutoMode), run.r.AutoFilter);
}

void AutoStep(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Mch_TS", run.r.AutoTs);
}

void AutoUserStep(CellRun& run)
{
    // DecimalCell works on unsigned values, hence the copy. Three decimals are stored, so 12.5 is
    // 12500, and space or backspace moves it by 0.001.
    auto step = static_cast<uint32_t>(run.r.AutoUserTs);
    if (run.c.DecimalCell(step, 3, 3, 0.001, 9999.999, true, false)) {
        run.r.AutoUserTs = static_cast<int32_t>(step);
        Store(run);
    }
    Grey(run, run.r.AutoTs != UserStep);
}

void SkipEnable(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Misc_OnOff", run.r.SkipEnable);
}

// --- bank and P25 ID cells ----------------------------------------------

void BankName(CellRun& run)
{
    // The name is only shown here. A command given on it is passed on to the select cell of the
    // same bank through the redirect fields.
    run.c.valueText = run.r.BankName;
    if (run.c.command != CmdNone) {
        run.c.redirect = true;
        run.c.cellIndex = CL_ScBk_Sel;
        run.c.redirectCommand = run.c.command;
    }
}

void BankSelect(CellRun& run)
{
    Choice(run, "GI_Sheet_Sel_Misc_OnOff2", run.r.BankSel);
}

int P25List(const CellRun& run)
{
    // The result serves both as a yes or no for talkgroups and as the list number in
    // EvP25IdListChanged: 0 for unit IDs, 1 for talkgroups.
    return run.category == CT_P25TGIDList ? 1 : 0;
}

void P25Changed(CellRun& run)
{
    Store(run);
    EvMan().Post(EvP25IdListChanged, 0, P25List(run));
}

// Creating an entry and the keys of an empty entry, shared by the ID and
// name cells.
void P25Entry(CellRun& run, bool decimalIdCell)
{
    // Stepping would start from the meaningless ID of an empty entry, so space and backspace open
    // the editor here instead.
    if (run.empty && decimalIdCell && run.c.keyMode
        && (run.c.command == CmdSpace || run.c.command == CmdBackspace))
        run.c.command = CmdEnter;
    // The entry is marked as used in the record only. It reaches the table when the value cell
    // that follows accepts the text, so letters typed into the decimal ID cell create nothing.
    if (run.empty && run.c.Committing() && !core::TrimRightBlanks(run.c.typedText).empty()) {
        run.r.Used = 1;
        run.empty = false;
    }
}

void P25IdDecimal(CellRun& run)
{
    P25Entry(run, true);
    // Both limits lie just below those in EmptyTalkgroup (65536) and EmptyUnitId (10000000), so an
    // ID entered here cannot make its entry count as empty.
    const int32_t highest = P25List(run) ? 65535 : 9999999;
    if (run.c.IntegerCell(run.r.P25Id, P25List(run) ? 0 : 1, highest))
        P25Changed(run);
}

void P25IdHex(CellRun& run)
{
    P25Entry(run, false);
    const bool talkgroup = P25List(run);
    const auto cell = [&] { return run.c.HexCell(run.r.P25Id, talkgroup ? 4 : 6); };
    if (cell()) {
        // The hex input is brought into the decimal cell's range before it is stored, so both
        // cells can show the same ID.
        run.r.P25Id = talkgroup ? TalkgroupFromHex(run.r.P25Id) : UnitIdFromHex(run.r.P25Id);
        P25Changed(run);
        ShowAgain(run, cell);
    }
}

void P25Name(CellRun& run)
{
    P25Entry(run, false);
    if (run.c.TextCell(run.r.P25IdName, P25NameLength))
        P25Changed(run);
}

// --- number, drawing and menu cells -------------------------------------

void NumberZeroBased(CellRun& run)
{
    run.c.valueText = std::to_string(run.number);
}

void NumberOneBased(CellRun& run)
{
    run.c.valueText = std::to_string(run.number + 1);
}

void ScanEdgeLabel(CellRun& run)
{
    // Rows come in pairs of A and B: 1010 gives 10 / 2 = 5 and reads "05A", 1011 reads "05B". The
    // remainder by 1000 strips the offset of the scan-edge rows.
    const int pair = (run.number % 1000) / 2;
    run.c.valueText = (pair < 10 ? "0" : "") + std::to_string(pair) + (run.number % 2 ? "B" : "A");
}

void NumberInBank(CellRun& run)
{
    run.c.valueText = std::to_string(run.number % memory::MemChPerBank);
}

void NumberInMonitorBank(CellRun& run)
{
    // Counted from 1 within the bank, whereas NumberInBank counts from 0.
    run.c.valueText = std::to_string(run.number % memory::McmChPerBank + 1);
}

template <CellFill Part, core::ColorValue Colour>
void Fill(CellRun& run)
{
    run.c.fill = Part;
    run.c.fillColour = Colour;
}

void OwnText(CellRun& run)
{
    run.c.valueText = run.c.cell->GetText();
}

void NotYetBuilt(CellRun& run)
{
    run.c.valueText = std::to_string(run.cell) + " *Yet*";
}

void MenuNoItem(CellRun& run)
{
    run.c.itemHidden = true;
    run.c.itemDisabled = true;
}

void MenuPaste(CellRun& run)
{
    // Paste depends on the kind of the entry the menu was opened on, because Process loads that
    // entry and not one for the menu item.
    run.c.itemDisabled = !SharedClipboard().CanPaste(run.r.Kind());
}

// RX entry and memory write act on one channel: they are greyed while the
// memory sheet shows a range of rows.
void MenuMemoryItem(CellRun& run)
{
    const cmcEvAns answer = EvMan().Ask(EvAskRangeShown);
    run.c.itemDisabled = answer.value & 1;
}

struct HandlerEntry {
    int cell;
    Handler handler;
};

// The search takes the first match, so a cell should be listed once. Cells without a line here go
// on to the other runners that Process tries in turn.
constexpr HandlerEntry Handlers[] = {
    {Flex0, OwnText}, {Flex1, OwnText}, {FlexMark, OwnText},
    {CL_Terminal_Menu_File_SendFile, NotYetBuilt}, {CL_Terminal_Menu_View_LocalEcho, NotYetBuilt},
    {CL_PMenu_Edit, NotYetBuilt}, {CL_PMenu_Insert, NotYetBuilt}, {CL_Misc_SubCategory, NotYetBuilt},
    {CL_FBits, NotYetBuilt}, {CL_CLEdge_Name, NotYetBuilt}, {CL_CLEdge_FreqL, NotYetBuilt},
    {CL_CLEdge_FreqH, NotYetBuilt}, {CL_CLEdge_Att, NotYetBuilt},
    {CL_PMenu_NoItem, MenuNoItem}, {CL_PMenu_Paste, MenuPaste},
    {CL_PMenu_RxEntry, MenuMemoryItem}, {CL_PMenu_MemoryWrite, MenuMemoryItem},
    {CL_Misc_ChNo_0Base, NumberZeroBased}, {CL_Misc_ChNo_1Base, NumberOneBased},
    {CL_Misc_ChNo_ScanEdge, ScanEdgeLabel}, {CL_Misc_ChNo_Bank_0Base, NumberInBank},
    {CL_Misc_ChNo_McmBank_1Base, NumberInMonitorBank},
    {CL_Misc_Separator, Fill<CellFill::Whole, SeparatorGrey>},
    {CL_Misc_QuarterPillar, Fill<CellFill::LowerPart, SeparatorGrey>},
    {CL_Misc_SeparatorLight, Fill<CellFill::Whole, SeparatorLight>},
    {CL_Mch_Name, ChannelName}, {CL_Mcm_Name, ChannelName}, {CL_CLMch_Name, CloneName},
    {CL_Mch_SubName, SubName},
    {CL_Mch_Freq, ChannelFrequency}, {CL_Mcm_Freq, ChannelFrequency}, {CL_CLMch_Freq, ChannelFrequency},
    {CL_Mch_Dup, Duplex}, {CL_Mcm_Dup, Duplex}, {CL_CLMch_Dup, Duplex},
    {CL_Mch_Offset, Offset}, {CL_Mcm_Offset, Offset}, {CL_CLMch_Offset, Offset},
    {CL_Mch_Mode, Mode}, {CL_Mcm_Mode, Mode}, {CL_CLMch_Mode, Mode},
    {CL_Mch_Filt, Filter}, {CL_Mcm_Filt, Filter}, {CL_CLMch_Filt, Filter},
    {CL_Mch_Att, Attenuator}, {CL_Mcm_Att, Attenuator}, {CL_CLMch_Att, Attenuator},
    {CL_Mch_Ts, Step}, {CL_Mcm_Ts, Step}, {CL_CLMch_Ts, Step},
    {CL_Mch_Sel, Select}, {CL_Mch_Skip, Skip}, {CL_CLMch_Skip, Skip},
    {CL_Mch_ToneType, ToneType}, {CL_Mcm_ToneType, ToneType}, {CL_CLMch_ToneType, ToneType},
    {CL_Mch_Tsql, Ctcss}, {CL_Mcm_Tsql, Ctcss}, {CL_CLMch_Tsql, Ctcss},
    {CL_Mch_Dtcsc, DtcsCode}, {CL_Mcm_Dtcsc, DtcsCode}, {CL_CLMch_Dtcsc, DtcsCode},
    {CL_Mch_Dtcsp, DtcsPolarity}, {CL_Mcm_Dtcsp, DtcsPolarity}, {CL_CLMch_Dtcsp, DtcsPolarity},
    {CL_Mch_Cansel, Canceller}, {CL_Mcm_Cansel, Canceller}, {CL_CLMch_Cansel, Canceller},
    {CL_Mch_Canfrq, CancellerFrequency}, {CL_Mcm_Canfrq, CancellerFrequency}, {CL_CLMch_Canfrq, CancellerFrequency},
    {CL_CLMch_Vsc, Vsc},
    {CL_Mch_Ap25sel, P25Squelch}, {CL_Mcm_Ap25sel, P25Squelch}, {CL_CLMch_Ap25sel, P25Squelch},
    {CL_Mch_Ap25nac, Nac}, {CL_Mcm_Ap25nac, Nac}, {CL_CLMch_Ap25nac, Nac},
    {CL_Mch_Ap25tgidDec, TalkgroupDecimal}, {CL_Mcm_Ap25tgidDec, TalkgroupDecimal},
    {CL_CLMch_Ap25tgidDec, TalkgroupDecimal},
    {CL_Mch_Ap25tgidHex, TalkgroupHex}, {CL_Mcm_Ap25tgidHex, TalkgroupHex}, {CL_CLMch_Ap25tgidHex, TalkgroupHex},
    {CL_Mch_Ap25unitidDec, UnitIdDecimal}, {CL_Mcm_Ap25unitidDec, UnitIdDecimal},
    {CL_CLMch_Ap25unitidDec, UnitIdDecimal},
    {CL_Mch_Ap25unitidHex, UnitIdHex}, {CL_Mcm_Ap25unitidHex, UnitIdHex}, {CL_CLMch_Ap25unitidHex, UnitIdHex},
    {CL_Mch_Dssql, DvSquelch}, {CL_Mcm_Dssql, DvSquelch}, {CL_CLMch_Dssql, DvSquelch},
    {CL_Mch_Dcallsign, DvCallSign}, {CL_Mcm_Dcallsign, DvCallSign}, {CL_CLMch_Dcallsign, DvCallSign},
    {CL_Mch_Dssqlcode, DvCode}, {CL_Mcm_Dssqlcode, DvCode}, {CL_CLMch_Dssqlcode, DvCode},
    {CL_Mch_Remk, Remark}, {CL_Mcm_Remk, Remark},
    {CL_Mch_Bank_Group, BankGroup}, {CL_Mch_Bank_ChNo, BankSlot}, {CL_Mch_Select_ChNo, SlotChannel},
    {CL_ScPg_Name, RangeName<&datCh::ScanName>},
    {CL_ScPg_FreqL, LowerEdge<&datCh::ScanLow>}, {CL_ScPg_FreqH, UpperEdge<&datCh::ScanHigh>},
    {CL_ScPg_Att, ScanAttenuator},
    {CL_ScAt_Name, RangeName<&datCh::AutoName>},
    {CL_ScAt_FreqL, LowerEdge<&datCh::AutoLow>}, {CL_CLAuto_FreqL, LowerEdge<&datCh::AutoLow>},
    {CL_ScAt_FreqH, UpperEdge<&datCh::AutoHigh>}, {CL_CLAuto_FreqH, UpperEdge<&datCh::AutoHigh>},
    {CL_ScAt_Offset, AutoOffset}, {CL_CLAuto_Offset, AutoOffset},
    {CL_ScAt_Mode, AutoMode}, {CL_CLAuto_Mode, AutoMode},
    {CL_ScAt_Filter, AutoFilter}, {CL_CLAuto_Filter, AutoFilter},
    {CL_ScAt_Ts, AutoStep}, {CL_CLAuto_Ts, AutoStep},
    {CL_ScAt_UserTs, AutoUserStep}, {CL_CLAuto_UserTs, AutoUserStep},
    {CL_ScSk_Name, RangeName<&datCh::SkipName>},
    {CL_ScSk_FreqL, LowerEdge<&datCh::SkipLow>}, {CL_CLSkip_FreqL, LowerEdge<&datCh::SkipLow>},
    {CL_ScSk_FreqH, UpperEdge<&datCh::SkipHigh>}, {CL_CLSkip_FreqH, UpperEdge<&datCh::SkipHigh>},
    {CL_ScSk_Enable, SkipEnable}, {CL_CLSkip_Enable, SkipEnable},
    {CL_ScBk_Name, BankName}, {CL_ScBk_Sel, BankSelect},
    {CL_P25UnitIdList_IdDec, P25IdDecimal}, {CL_P25TGIDList_IdDec, P25IdDecimal},
    {CL_P25UnitIdList_IdHex, P25IdHex}, {CL_P25TGIDList_IdHex, P25IdHex},
    {CL_P25UnitIdList_Name, P25Name}, {CL_P25TGIDList_Name, P25Name},
};

Handler HandlerOf(int cell)
{
    for (const HandlerEntry& entry : Handlers) {
        if (entry.cell == cell)
            return entry.handler;
    }
    return nullptr;
}

// --- empty entries ------------------------------------------------------

bool EmptyChannel(const datCh& r)
{
    // The used mark alone is not enough: a channel put into a bank slot is in use before it has a
    // valid frequency.
    return !r.Used || r.Freq > HighestFrequency;
}

bool EmptyScan(const datCh& r)
{
    // One invalid edge is enough to make the whole range count as empty; the automatic and skip
    // ranges follow the same rule.
    return !r.Used || r.ScanLow > HighestFrequency || r.ScanHigh > HighestFrequency;
}

bool EmptyAuto(const datCh& r)
{
    return !r.Used || r.AutoLow > HighestFrequency || r.AutoHigh > HighestFrequency;
}

bool EmptySkip(const datCh& r)
{
    return !r.Used || r.SkipLow > HighestFrequency || r.SkipHigh > HighestFrequency;
}

bool EmptyUnitId(const datCh& r)
{
    return !r.Used || r.P25Id >= 10000000;
}

bool EmptyTalkgroup(const datCh& r)
{
    return !r.Used || r.P25Id >= 65536;
}

// Per category: when an entry counts as empty, the number cells that show
// anyway, and the key cells (the first is where typing into an empty row
// starts its edit; none for the ID lists).
struct EmptyRule {
    int category;
    bool (*isEmpty)(const datCh&);
    std::array<int, 2> numberCells;
    std::array<int, 2> keyCells;
};

constexpr EmptyRule EmptyRules[] = {
    {CT_Mch, EmptyChannel, {CL_Misc_ChNo_Bank_0Base, CellNone}, {CL_Mch_Freq, CL_Mch_Name}},
    {CT_ScPg, EmptyScan, {CL_Misc_ChNo_0Base, CellNone}, {CL_ScPg_FreqL, CL_ScPg_Name}},
    {CT_ScAt, EmptyAuto, {CL_Misc_ChNo_0Base, CellNone}, {CL_ScAt_FreqL, CL_ScAt_Name}},
    {CT_ScSk, EmptySkip, {CL_Misc_ChNo_0Base, CellNone}, {CL_ScSk_FreqL, CL_ScSk_Name}},
    {CT_Mcm, EmptyChannel, {CL_Misc_ChNo_McmBank_1Base, CellNone}, {CL_Mcm_Freq, CL_Mcm_Name}},
    {CT_CLMch, EmptyChannel, {CL_Misc_ChNo_0Base, CL_Misc_ChNo_ScanEdge}, {CL_CLMch_Freq, CL_CLMch_Name}},
    {CT_CLBankCh, EmptyChannel, {CL_Misc_ChNo_0Base, CellNone}, {CL_Mch_Select_ChNo, CL_CLMch_Freq}},
    {CT_CLSkip, EmptySkip, {CL_Misc_ChNo_0Base, CellNone}, {CL_CLSkip_FreqL, CellNone}},
    {CT_CLAuto, EmptyAuto, {CL_Misc_ChNo_0Base, CellNone}, {CL_CLAuto_FreqL, CellNone}},
    {CT_P25UnitIdList, EmptyUnitId, {CL_Misc_ChNo_1Base, CellNone}, {CellNone, CellNone}},
    {CT_P25TGIDList, EmptyTalkgroup, {CL_Misc_ChNo_1Base, CellNone}, {CellNone, CellNone}},
};

const EmptyRule* EmptyRuleOf(int category)
{
    for (const EmptyRule& rule : EmptyRules) {
        if (rule.category == category)
            return &rule;
    }
    return nullptr;
}

bool Contains(const std::array<int, 2>& cells, int cell)
{
    // CellNone only fills unused places in the rule's arrays and must not match, or a cell with
    // that number would pass as a key cell.
    return cell != CellNone && std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Applies the rule for empty entries; false when the cell's handler is not
// to run.
bool RunsOnEmptyEntry(CellRun& run)
{
    const EmptyRule* rule = EmptyRuleOf(run.category);
    // Categories without a rule, pop-up menus among them, never count as empty.
    if (!rule || !rule->isEmpty(run.r))
        return true;
    run.empty = true;
    cmcCellCapsule& c = run.c;
    // Row numbers show on empty rows too, and commands that are no keys go through to the handler.
    // A double click does not count among them, as Process has already turned it into Enter.
    if (Contains(rule->numberCells, run.cell) || c.command >= CmdFirstNonKey)
        return true;
    c.valueText.clear();
    // The ID lists have no key cell to lead to: each cell handles its own input, and a run that
    // only draws leaves the cell blank.
    if (rule->keyCells[0] == CellNone)
        return c.command != CmdNone || c.Committing();
    if (Contains(rule->keyCells, run.cell))
        return true;
    // A bank slot's channel without a valid frequency asks for one first.
    const bool slotTaken = run.category == CT_CLBankCh && run.r.Used;
    // Input on any other cell moves to the key cell: typing 1 on the mode cell of an empty memory
    // channel sends that 1 to its frequency cell.
    c.redirect = true;
    c.cellIndex = slotTaken ? CL_CLMch_Freq : rule->keyCells[0];
    c.redirectCommand = c.command;
    return false;
}

// --- channel operations ---------------------------------------------------

// The rows an operation may touch: the kind's rows, within the number's bank
// for the memory and monitor channels and within its hundred on the clone
// sheets, which show one hundred per page.
std::pair<int, int> OperationRange(int category, int kind, int number)
{
    const KindRows& rows = RowsOfKind(kind);
    // The block that contains the number: with a size of 100, number 1234 gives 1200 ... 1299.
    const auto block = [number](int size) { return std::pair{number / size * size, number / size * size + size - 1}; };
    switch (category) {
    case CT_Mch:
    case CT_CLMch:
        return block(memory::MemChPerBank);
    case CT_Mcm:
        return block(memory::McmChPerBank);
    default:
        return {rows.first, rows.last};
    }
}

void RunOperation(CellRun& run, int category)
{
    cmcCellCapsule& c = run.c;
    const int number = c.number;
    // These two items only post a request and return early, so no edit of the tables is announced
    // for them.
    switch (c.operation) {
    case CL_PMenu_RxEntry:
        PostForChannel(EvRxEntry, number);
        return;
    case CL_PMenu_MemoryWrite:
        PostForChannel(EvMemoryWriteRequest, number);
        return;
    default:
        break;
    }
    if (category == CT_CLBankCh) {
        // On a bank sheet the number is a slot and not a table row, so the operation goes to the
        // bank's places. A sheet without a bank skips the operation.
        if (const int bank = CloneBankOfSheet(c.sheetParameters); bank >= 0)
            c.BankOperation(bank, 0, memory::MemChPerBank - 1);
    } else if (run.r.Kind() != KindNone) {
        const auto [first, last] = OperationRange(category, run.r.Kind(), number);
        c.TableOperation(run.r, run.blank, first, last);
    } else {
        return;
    }
    EvMan().Post(EvChannelsEdited, 255, 255);
    if (category == CT_P25UnitIdList || category == CT_P25TGIDList) {
        // Both lists are announced, whichever one was edited; the last argument is the list number
        // as P25List gives it.
        EvMan().Post(EvP25IdListChanged, 0, 0);
        EvMan().Post(EvP25IdListChanged, 0, 1);
    }
}

bool IsPopupCategory(int category)
{
    return category == CT_PopupMenu || category == CT_PopupMenuCL;
}

ChannelSource SourceOf(int category)
{
    if (CategorySource(category) == CellSource::CloneImage)
        return &CloneImage();
    return &memory::LiveTables;
}

ChannelSource BlankOf(int category)
{
    if (CategorySource(category) == CellSource::CloneImage)
        return &CloneDefaults();
    return &memory::BlankTemplate;
}

// Loads the entry: a clone bank slot through the image's bank map, any
// other kind but none at the row of the number.
void LoadEntry(datCh& record, int kind, int number, int bank)
{
    if (kind == KindNone)
        return;
    if (kind != KindCloneBankSlot) {
        record.Load(kind, number);
        return;
    }
    // Clearing the record first makes a slot without a channel count as empty, since EmptyChannel
    // then finds Used at 0.
    record.Load(KindNone, 0);
    record.Used = 0;
    if (bank < 0 || number < 0 || number >= memory::MemChPerBank)
        return;
    const int row = image::GetBankSlot(CloneImage(), bank, number);
    // A slot value beyond the last channel row names no channel and leaves the record unused.
    if (row < RowsOfKind(KindCloneCh).last + 1)
        record.Load(KindCloneCh, row);
}

void MarkTablesModified(int category)
{
    // Categories that are not listed here have no modified mark to set.
    switch (category) {
    case CT_Mch: memory::SetMemChModified(); break;
    case CT_Mcm: memory::SetMcmModified(); break;
    case CT_P25UnitIdList:
    case CT_P25TGIDList: memory::SetP25IdModified(); break;
    default: break;
    }
}

} // namespace

int indActiveCell::Process(cmcCellCapsule& c, bool notify)
{
    // The capsule must carry a cell; it is used here without a check for null.
    const cmcCellObj& cell = *c.cell;
    int category = cell.category;
    int number = cell.number;
    // A pop-up menu's items act on the entry of the cell it was opened on.
    int dataCategory = category;
    if (IsPopupCategory(category) && c.parentCapsule && c.parentCapsule->cell) {
        dataCategory = c.parentCapsule->cell->category;
        number = c.parentCapsule->cell->number;
    }
    const int kind = CategoryKind(dataCategory);
    // A menu that was opened on no table entry gets a record without a source, as there is no row
    // to load.
    datCh record(kind == KindNone && IsPopupCategory(category) ? ChannelSource() : SourceOf(dataCategory));
    // The run keeps the cell's own category, while dataCategory selects the table. Menu items thus
    // work on the entry beneath them without falling under its rule for empty entries.
    CellRun run{c, record, category, cell.cell, number, ChannelSource()};
    if (kind != KindNone)
        run.blank = BlankOf(dataCategory);

    // A capsule may be used for several runs, so results of the last one, such as an error icon,
    // are removed before anything is worked out.
    c.valueText.clear();
    c.stateFlags &= static_cast<uint8_t>(~(cmcCellCapsule::StateWarning | cmcCellCapsule::StateError));
    c.editRequest = EditNothing;
    LoadEntry(record, kind, number, kind == KindCloneBankSlot ? CloneBankOfSheet(c.sheetParameters) : -1);

    // These must be set before the handler runs, because a redirect overwrites cellIndex with the
    // cell it leads to.
    c.category = category;
    c.cellIndex = cell.cell;
    c.number = number;
    if (c.command == CmdDoubleClick)
        c.command = CmdEnter;
    // The operation and the question whether anything was asked for are settled now, since the
    // code below and the handlers may change command and operation.
    const int operation = c.operation;
    const bool acted = c.command != CmdNone || c.Committing() || c.editState == cmcCellCapsule::ItemPicked
                       || operation != 0;
    if (operation == CL_PMenu_Edit) {
        // Edit is no table operation: it becomes an Enter key, and with operation back at 0 the
        // run takes the path through the cell's handler.
        c.command = CmdEnter;
        c.operation = 0;
    }
    if (c.operation != 0)
        RunOperation(run, dataCategory);
    else if (RunsOnEmptyEntry(run)) {
        // The runners are tried in turn until one takes the cell: the table's handler, the check
        // cells, the common settings with number as the receiver, and the owning window. What is
        // left goes to the clone commands.
        if (const Handler handler = HandlerOf(cell.cell))
            handler(run);
        else if (!RunCloneCheckCell(c, cell.cell) && !RunCommonSettingCell(c, cell.cell, number)
                 && !(c.owner && c.owner->RunOwnCell(c)))
            RunCloneCommandCell(c);
        // An entry that is still empty shows nothing but its number, unless an editor is opening
        // and needs its text. The rule cannot be null here, because run.empty is set only where
        // one was found.
        if (run.empty && c.editRequest != EditOpenEditor && !Contains(EmptyRuleOf(category)->numberCells, cell.cell))
            c.valueText.clear();
    }

    if (kind != KindNone)
        run.flags |= ResultTableEntry;
    // The callback comes after the handler has stored its changes, so it sees the finished
    // capsule.
    if (notify && c.callback)
        c.callback(c.userData, c, run.flags);
    // What counts is that something was asked for, not that a value changed. Copy and RX entry
    // leave the tables as they are and so do not mark them as modified.
    if (acted) {
        TouchCloneData();
        if (operation != CL_PMenu_Copy && operation != CL_PMenu_RxEntry)
            MarkTablesModified(dataCategory);
    }
    return c.editRequest;
}

std::string RunActiveCellText(const cmcCellObj& cell, int32_t command)
{
    // A capsule of its own, with no owner, parent or callback, serves for this one text. keyMode
    // stays false, so the value cells do not treat the command as a key press.
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.command = command;
    indActiveCell::Process(capsule, false);
    return capsule.valueText;
}

} // namespace cells
