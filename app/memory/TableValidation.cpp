/*
 * Checks table records field by field, repairs what it can in place and blanks a record whose
 * frequency or mode is out of range. A RecordCheck lives for one record and collects its
 * corrections and the blank verdict; Finish then turns them into at most one step of the tally.
 * The record functions serve the bank and table loops, while bank headers and P25 IDs are counted
 * directly. BlankTemplate must be filled and the mode checks installed beforehand, because
 * blanking copies from the first and the mode fix-up asks the second.
 */
#include "app/memory/TableValidation.h"

#include "app/core/MemoryListServices.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/memory/ModeFixups.h"
#include "app/memory/TableText.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace memory {
namespace {

// Rows of the MAIN receiver's settings table whose ranges and defaults the
// table fields share.
enum DescriptorRow {
    // The values are row numbers handed to the settings table, so they must follow its order;
    // numbers left out are rows not asked for here.
    RowFreq = 0,
    RowMode = 1,
    RowFilter = 2,
    RowDup = 3,
    RowTs = 4,
    RowAtt = 5,
    RowToneType = 6,
    RowCtcss = 7,
    RowDtcs = 9,
    RowDtcsP = 10,
    RowCancellerFreq = 14,
    RowP25Sql = 15,
    RowNac = 16,
    RowTgid = 17,
    RowUnitId = 18,
    RowDvSql = 19,
    RowDsqlCode = 21,
};

// Serves channel names, remarks and bank names alike.
constexpr std::size_t ChannelTextLimit = 64;
constexpr std::size_t RangeNameLimit = 32;
constexpr uint32_t MaxOffset = 1000000000;
constexpr int32_t MaxUserTs = 9999999;
// Tone numbers 53..103 mark a tone that the list reader replaced by the
// nearest standard one: tone - 52.
constexpr int32_t FirstMarkedCtcss = 53;
constexpr int32_t LastMarkedCtcss = 103;
// Marked tone 53 becomes 1 and 103 becomes 51.
constexpr int32_t CtcssMarkBase = 52;
constexpr int32_t FirstOldCancellerTone = 7;   // tone types 7 and 8: MSK, TRAIN
constexpr int32_t LastOldCancellerTone = 8;
// Type 7 becomes canceller 1 and type 8 becomes canceller 2.
constexpr int32_t OldCancellerBase = 6;

const core::SettingDesc& Descriptor(DescriptorRow row)
{
    // The result is dereferenced at once, so each row of the enum has to exist in the MAIN table.
    return *core::GetReceiverSettingDescriptor(core::RxMain, row);
}

// The outcome of one record: whether it must become blank and how many of
// its fields were corrected.
class RecordCheck {
public:
    // Out of range becomes the default and counts as a correction.
    template <typename Field>
    void Clamp(DescriptorRow row, Field& field)
    {
        // The cast to unsigned lets one range test cover negative values too: -1 becomes
        // 4294967295 and fails against a smaller maximum.
        field = static_cast<Field>(ClampToDescriptor(Descriptor(row), static_cast<uint32_t>(field), corrected_));
    }

    // Out of range makes the record blank.
    template <typename Field>
    void RequireInRange(DescriptorRow row, Field field)
    {
        // The clamp serves purely as a test here: its result is dropped and a local counter shows
        // whether the value was outside. The field keeps its value, since Finish overwrites the
        // whole record. Once set, the verdict stays.
        int outside = 0;
        ClampToDescriptor(Descriptor(row), static_cast<uint32_t>(field), outside);
        blank_ = blank_ || outside != 0;
    }

    // field := value, counted as a correction.
    template <typename Field, typename Value>
    void Replace(Field& field, Value value)
    {
        field = static_cast<Field>(value);
        ++corrected_;
    }

    template <typename Field, typename Value>
    void ReplaceIf(bool condition, Field& field, Value value)
    {
        if (condition)
            Replace(field, value);
    }

    // For repairs made outside this class, which report only whether they changed something.
    void Correct(bool changed) { corrected_ += changed ? 1 : 0; }

    void CleanText(std::string& text, std::size_t limit) { text = CleanTableText(text, limit, corrected_); }

    bool IsBlank() const { return blank_; }

    // Adds the record to the tally and copies the blank record over it when
    // it is blank.
    template <typename Record>
    void Finish(Record& record, const Record& blankRecord, ValidationTally& tally) const
    {
        // Blank takes precedence over corrected, and corrections are counted per record: three
        // repaired fields still add one to the tally.
        if (blank_) {
            record = blankRecord;
            ++tally.blank;
        } else if (corrected_ > 0) {
            ++tally.corrected;
        }
    }

private:
    bool blank_ = false;
    int corrected_ = 0;
};

// Mode codes of older lists, from 9 on: FM, AM (narrow), CW.
void MapOldModeCode(int32_t& mode, RecordCheck& check)
{
    constexpr int32_t FirstOldCode = 9;
    constexpr int32_t ModeOfOldCode[] = {5, 2, 3};
    // Code 9 becomes 5, 10 becomes 2 and 11 becomes 3; other values are left for the range check.
    // This has to run before that check, which would otherwise judge the old code itself.
    const int32_t old = mode - FirstOldCode;
    if (old >= 0 && old < std::ssize(ModeOfOldCode))
        check.Replace(mode, ModeOfOldCode[old]);
}

// A mode usable at the frequency (a replaced mode takes its default filter)
// and a filter the mode allows.
void FixModeAndFilter(uint32_t frequency, int32_t& mode, int32_t& filter, RecordCheck& check)
{
    const int fixedMode = FixModeForFrequency(frequency, mode);
    // The old filter belonged to the replaced mode, so it gives way to the new mode's default.
    // Mode and filter together count as one correction.
    if (fixedMode != mode) {
        mode = fixedMode;
        check.Replace(filter, core::GetDefaultFilterForMode(fixedMode));
    }
    // Runs whether or not the mode changed, because a usable mode can still carry a filter its
    // table row does not allow.
    const int fixedFilter = FixFilterForMode(mode, filter);
    check.ReplaceIf(fixedFilter != filter, filter, fixedFilter);
}

void ValidateCallSign(std::string& callSign, RecordCheck& check)
{
    // The check works on a copy of exactly eight bytes, padded or cut to fit. The copy is stored
    // back only when a byte was replaced, so an accepted call sign keeps its own length.
    std::array<char, CallSignLength> field;
    field.fill(' ');
    std::copy_n(callSign.begin(), std::min(callSign.size(), field.size()), field.begin());
    if (!SanitizeDvCallSign(field))
        return;
    callSign.assign(field.begin(), field.end());
    check.Correct(true);
}

void ValidateTone(memchtable& channel, RecordCheck& check)
{
    // Old types 7 and 8 must move to the canceller field before the tone type is clamped, or the
    // canceller setting they carry would be lost. Type 8 ends as canceller 2 with tone type 0; the
    // move itself is not counted as a correction.
    if (channel.ToneType >= FirstOldCancellerTone && channel.ToneType <= LastOldCancellerTone) {
        channel.Canceller = channel.ToneType - OldCancellerBase;
        channel.ToneType = 0;
    }
    check.Clamp(RowToneType, channel.ToneType);
    // Comes before the clamp, which would put the default in place of the marked tone. Tone 60
    // becomes 8 and counts as a correction.
    check.ReplaceIf(channel.Ctcss >= FirstMarkedCtcss && channel.Ctcss <= LastMarkedCtcss, channel.Ctcss,
                    channel.Ctcss - CtcssMarkBase);
    check.Clamp(RowCtcss, channel.Ctcss);
    check.Clamp(RowDtcs, channel.Dtcs);
    check.Clamp(RowDtcsP, channel.DtcsP);
    check.ReplaceIf(channel.Canceller < 0 || channel.Canceller > 2, channel.Canceller, 0);
    check.Clamp(RowCancellerFreq, channel.CancellerFreq);
}

void ValidateDigital(memchtable& channel, RecordCheck& check)
{
    check.Clamp(RowP25Sql, channel.P25Sql);
    check.Clamp(RowNac, channel.Nac);
    check.Clamp(RowTgid, channel.Tgid);
    check.Clamp(RowUnitId, channel.UnitId);
    check.Clamp(RowDvSql, channel.DvSql);
    ValidateCallSign(channel.CallSign, check);
    check.Clamp(RowDsqlCode, channel.DsqlCode);
}

void ValidateRangeEdges(uint32_t low, uint32_t high, RecordCheck& check)
{
    check.RequireInRange(RowFreq, low);
    check.RequireInRange(RowFreq, high);
}

template <typename Banks>
void ValidateBankHeaders(Banks& banks, int lastChannel, ValidationTally& tally)
{
    for (auto& bank : banks) {
        // Each changed bank name adds to the tally directly, while resetting the active channel is
        // not counted.
        bank.Name = CleanTableText(bank.Name, ChannelTextLimit, tally.corrected);
        if (bank.ActiveCh < 0 || bank.ActiveCh > lastChannel)
            bank.ActiveCh = 0;
    }
}

template <typename Entries, typename Validate>
void ValidateEach(Entries& entries, ValidationTally& tally, Validate validate)
{
    // Entries not in use are checked and tallied like the others.
    for (auto& entry : entries)
        validate(entry, tally);
}

} // namespace

uint32_t ClampToDescriptor(const core::SettingDesc& descriptor, uint32_t value, int& counter)
{
    // A text row has no numeric range, so the result is 0 and the counter stays as it is.
    if (descriptor.isText)
        return 0;
    // Both limits belong to the range.
    if (value >= descriptor.minimum && value <= descriptor.maximum)
        return value;
    ++counter;
    return descriptor.defaultValue;
}

// The order matters: old mode codes are mapped before the mode is range-checked, and the joint
// mode and filter fix comes last, when both fields and the frequency have been checked.
void ValidateMemCh(memchtable& channel, ValidationTally& tally)
{
    RecordCheck check;
    check.CleanText(channel.Name, ChannelTextLimit);
    check.Correct(SanitizeSubName(channel.SubName));
    check.RequireInRange(RowFreq, channel.Freq);
    check.Clamp(RowDup, channel.Dup);
    check.ReplaceIf(channel.Offset > MaxOffset, channel.Offset, 0);
    MapOldModeCode(channel.Mode, check);
    check.RequireInRange(RowMode, channel.Mode);
    check.Clamp(RowFilter, channel.Filter);
    check.Clamp(RowAtt, channel.Att);
    check.Clamp(RowTs, channel.Ts);
    check.ReplaceIf(channel.Sel > 1, channel.Sel, 0);
    check.ReplaceIf(channel.Skip < 0 || channel.Skip > 2, channel.Skip, 0);
    ValidateTone(channel, check);
    ValidateDigital(channel, check);
    check.CleanText(channel.Remark, ChannelTextLimit);
    // A record bound to be overwritten skips the fix-up, so an out-of-range frequency or mode is
    // never put to the mode checks.
    if (!check.IsBlank())
        FixModeAndFilter(channel.Freq, channel.Mode, channel.Filter, check);
    // Monitor channels pass through here too, so they take the same blank record as memory
    // channels.
    check.Finish(channel, BlankTemplate.Bank[0].Ch[0], tally);
}

void ValidateProgScan(scantable& entry, ValidationTally& tally)
{
    RecordCheck check;
    check.CleanText(entry.Name, RangeNameLimit);
    // One edge out of range is enough to blank the entry; the order of the two edges is not
    // tested.
    ValidateRangeEdges(entry.FreqLow, entry.FreqHigh, check);
    check.ReplaceIf(entry.Att < 0 || entry.Att > 2, entry.Att, 0);
    check.Finish(entry, BlankTemplate.Scan[0], tally);
}

void ValidateSkip(skiptable& entry, ValidationTally& tally)
{
    RecordCheck check;
    check.CleanText(entry.Name, RangeNameLimit);
    ValidateRangeEdges(entry.FreqLow, entry.FreqHigh, check);
    check.ReplaceIf(entry.Enable > 1, entry.Enable, 0);
    check.Finish(entry, BlankTemplate.Skip[0], tally);
}

void ValidateAutoMode(autotable& entry, ValidationTally& tally)
{
    RecordCheck check;
    check.CleanText(entry.Name, RangeNameLimit);
    ValidateRangeEdges(entry.FreqLow, entry.FreqHigh, check);
    check.ReplaceIf(entry.Offset > MaxOffset, entry.Offset, 0);
    MapOldModeCode(entry.Mode, check);
    check.RequireInRange(RowMode, entry.Mode);
    check.Clamp(RowFilter, entry.Filter);
    check.Clamp(RowTs, entry.Ts);
    // Zero is not a valid user step, so the replacement is 1 and not 0 as for the offset.
    check.ReplaceIf(entry.UserTs < 1 || entry.UserTs > MaxUserTs, entry.UserTs, 1);
    // The table's ranges do not decide the mode: the check frequency does.
    if (!check.IsBlank())
        FixModeAndFilter(core::AutoModeCheckFrequency, entry.Mode, entry.Filter, check);
    check.Finish(entry, BlankTemplate.Auto[0], tally);
}

void ValidateMemBank(cmap_eepPc& tables, int bank, ValidationTally& tally)
{
    // A bank number outside the table raises an internal fault before a channel is touched.
    ValidateEach(EntryAt(tables.Bank, bank).Ch, tally, ValidateMemCh);
}

void ValidateMemBanks(cmap_eepPc& tables, ValidationTally& tally)
{
    for (int bank = 0; bank < MemBankCount; ++bank)
        ValidateMemBank(tables, bank, tally);
    // The last valid channel is passed, 99 for memory banks, not the count.
    ValidateBankHeaders(tables.Bank, MemChPerBank - 1, tally);
}

void ValidateMcmBank(cmap_eepPc& tables, int bank, ValidationTally& tally)
{
    for (memchtable& channel : EntryAt(tables.McmBank, bank).Ch) {
        ValidateMemCh(channel, tally);
        // Cleared after the channel check, because a blank record copied in by it brings its own
        // select and skip values. These resets are not counted.
        channel.Sel = 0;
        channel.Skip = 0;
    }
}

void ValidateMcmBanks(cmap_eepPc& tables, ValidationTally& tally)
{
    for (int bank = 0; bank < McmBankCount; ++bank)
        ValidateMcmBank(tables, bank, tally);
    ValidateBankHeaders(tables.McmBank, McmChPerBank - 1, tally);
}

void ValidateProgScanTable(cmap_eepPc& tables, ValidationTally& tally)
{
    ValidateEach(tables.Scan, tally, ValidateProgScan);
}

void ValidateSkipTable(cmap_eepPc& tables, ValidationTally& tally)
{
    ValidateEach(tables.Skip, tally, ValidateSkip);
}

void ValidateAutoModeTable(cmap_eepPc& tables, ValidationTally& tally)
{
    ValidateEach(tables.Auto, tally, ValidateAutoMode);
}

namespace {

const core::SettingDesc& P25IdDescriptor(bool talkgroup)
{
    return Descriptor(talkgroup ? RowTgid : RowUnitId);
}

} // namespace

void ValidateP25IdLists(cmap_eepPc& tables, int& corrected)
{
    // The two lists are arrays of different length and so different types, hence the generic
    // parameter. Each replaced ID counts by itself, in unused entries too, and names are left
    // alone.
    const auto validate = [&corrected](auto& entries, bool talkgroup) {
        for (p25idtable& entry : entries)
            entry.Id = static_cast<int32_t>(
                ClampToDescriptor(P25IdDescriptor(talkgroup), static_cast<uint32_t>(entry.Id), corrected));
    };
    validate(tables.P25UnitId, false);
    validate(tables.P25Tgid, true);
}

bool IsP25IdInRange(int32_t id, bool talkgroup)
{
    // Asks the same range as the list validation, with a throwaway counter, so a typed ID and a
    // filed one are judged alike.
    int outside = 0;
    ClampToDescriptor(P25IdDescriptor(talkgroup), static_cast<uint32_t>(id), outside);
    return outside == 0;
}

} // namespace memory
