/*
 * Moves one entry at a time between a flat record and a memory map or clone image. Load checks
 * kind and row, resets the record and reads the entry; Store writes the fields back, possibly
 * under another kind or row. Memory-map kinds share one list of field pairs for both directions,
 * with a copy function choosing which side changes, while clone kinds go through the clone coding
 * functions. The source has to be of the sort the kind belongs to, otherwise the access raises an
 * internal fault.
 */
#include "app/sheet/datCh.h"

#include "app/core/InternalFault.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/memory/BandPlanLookup.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/CloneChannelCoding.h"
#include "app/sheet/ScanSetReceiver.h"

#include <span>
#include <string>

namespace sheet {
namespace {

using memory::memchtable;

// Kinds run up to 14, so this makes 15 and RowsTable can be indexed by the kind itself.
constexpr int KindCount = KindCloneBandDefault + 1;

// By kind; kind 13 has no rows.
constexpr KindRows RowsTable[KindCount] = {
    {0, 0, false},                                  // none
    {0, memory::MemChCount - 1, true},              // memory channel
    {0, memory::ProgScanCount - 1, true},           // program-scan pair
    {0, memory::AutoModeCount - 1, true},           // auto-mode range
    {0, memory::SkipCount - 1, true},               // skip range
    {0, memory::McmChCount - 1, true},              // monitor channel
    {0, memory::MemBankCount - 1, false},           // bank name
    {0, image::layout::ChannelRowCount - 1, true},  // clone channel
    {0, image::layout::BankSlotCount - 1, true},    // clone bank slot
    {0, image::layout::SkipCount - 1, true},        // clone skip area
    {0, image::layout::AutoModeCount - 1, true},    // clone auto-mode entry
    {0, memory::P25UnitIdCount - 1, true},          // P25 unit ID
    {0, memory::P25TalkgroupCount - 1, true},       // P25 talkgroup
    {0, -1, false},                                 // (none)
    {0, image::layout::BandRecordCount - 1, false}, // clone band default
};

// Kind 0 has no entries; a clone bank slot is reached through the image's
// bank-slot index, never loaded itself.
bool HasEntries(int kind)
{
    return kind != KindNone && kind != KindCloneBankSlot;
}

bool IsReadOnly(int kind)
{
    return !HasEntries(kind) || kind == KindCloneBandDefault;
}

// RowsOfKind comes first, so an unknown kind faults before its rows are compared. Both ends are
// inclusive. Kind 0 accepts any row because no entry is ever indexed for it.
void CheckEntry(int kind, int row)
{
    const KindRows& rows = RowsOfKind(kind);
    if (kind != KindNone && (row < rows.first || row > rows.last))
        core::RaiseInternalFault("Row " + std::to_string(row) + " is not an entry of channel kind " + std::to_string(kind) + ".");
}

// The copies between the record and a table's entry: Take fills the
// record's field from the entry's, Give the entry's from the record's.
constexpr auto Take = [](auto& field, const auto& entryField) { field = entryField; };
// The record's field has to be const here: WriteEntry is a const method, so Record is deduced as a
// const datCh.
constexpr auto Give = [](const auto& field, auto& entryField) { entryField = field; };

// Each of the fields a memory or monitor channel shares with the record,
// paired with the entry's field, handed to copy.
template <class Record, class Entry, class Copy>
void EachMemChannelField(Record& r, Entry& c, Copy copy)
{
    // A field left out of this list is neither loaded nor stored for these kinds: the record keeps
    // its reset default and the entry its old value.
    copy(r.Used, c.Used);
    copy(r.Name, c.Name);
    copy(r.SubName, c.SubName);
    copy(r.Freq, c.Freq);
    copy(r.Dup, c.Dup);
    copy(r.Offset, c.Offset);
    copy(r.Mode, c.Mode);
    copy(r.Filter, c.Filter);
    copy(r.Att, c.Att);
    copy(r.Ts, c.Ts);
    copy(r.Sel, c.Sel);
    copy(r.Skip, c.Skip);
    copy(r.ToneType, c.ToneType);
    copy(r.Ctcss, c.Ctcss);
    copy(r.Dtcs, c.Dtcs);
    copy(r.DtcsP, c.DtcsP);
    copy(r.Canceller, c.Canceller);
    copy(r.CancellerFreq, c.CancellerFreq);
    copy(r.P25Sql, c.P25Sql);
    copy(r.Nac, c.Nac);
    copy(r.Tgid, c.Tgid);
    copy(r.UnitId, c.UnitId);
    copy(r.DvSql, c.DvSql);
    copy(r.CallSign, c.CallSign);
    copy(r.DsqlCode, c.DsqlCode);
    copy(r.Remark, c.Remark);
}

// Monitor channels carry no sub name, select mark or skip.
void ClearFieldsMonitorsLack(std::array<char, memory::SubNameLength>& subName, uint8_t& sel, int32_t& skip)
{
    // Blank means spaces here, whereas a freshly reset record holds zero bytes in SubName.
    subName.fill(' ');
    sel = 0;
    skip = 0;
}

// Returns a reference so that one field pair can both read and write the mark. It lies in the
// shared scan settings, not in the memory map, so loading or storing a bank name also depends on
// ScanSetReceiver: 0 selects the main receiver, anything else the sub receiver.
uint8_t& BankScanSelect(int bank)
{
    return core::ScanSet[ScanSetReceiver != 0 ? core::RxSub : core::RxMain].banksel[bank];
}

bool IsCloneKind(int kind)
{
    return kind == KindCloneCh || kind == KindCloneBankSlot || kind == KindCloneSkip || kind == KindCloneAutoMode ||
           kind == KindCloneBandDefault;
}

// The fields a program-scan, auto-mode or skip range starts with: in use,
// its name and its edges, the latter three the record's fields of the kind.
template <class Record, class Entry, class Copy, class Name, class Edge>
void EachRangeField(Record& r, Entry& e, Copy copy, Name& name, Edge& low, Edge& high)
{
    copy(r.Used, e.Used);
    copy(name, e.Name);
    copy(low, e.FreqLow);
    copy(high, e.FreqHigh);
}

// Each field the entry of a memory-map kind shares with the record, paired
// with the entry's field, handed to copy; reading and writing an entry are
// the same pairs copied the two ways.
template <class Record, class Copy>
void EachTableField(Record& r, memory::cmap_eepPc& tables, int kind, int row, Copy copy)
{
    // The row is used unchecked, so callers run CheckEntry first. The tables are non-const even
    // for reading, because the copy function alone decides which side is written.
    switch (kind) {
    case KindMemCh:
        EachMemChannelField(r, memory::MemChannel(tables, row), copy);
        break;
    case KindMcmCh:
        EachMemChannelField(r, memory::McmChannel(tables, row), copy);
        break;
    case KindProgScan: {
        memory::scantable& e = memory::EntryAt(tables.Scan, row);
        EachRangeField(r, e, copy, r.ScanName, r.ScanLow, r.ScanHigh);
        copy(r.ScanAtt, e.Att);
        break;
    }
    case KindAutoMode: {
        memory::autotable& e = memory::EntryAt(tables.Auto, row);
        EachRangeField(r, e, copy, r.AutoName, r.AutoLow, r.AutoHigh);
        copy(r.AutoMode, e.Mode);
        copy(r.AutoTs, e.Ts);
        copy(r.AutoFilter, e.Filter);
        copy(r.AutoOffset, e.Offset);
        copy(r.AutoUserTs, e.UserTs);
        break;
    }
    case KindSkip: {
        memory::skiptable& e = memory::EntryAt(tables.Skip, row);
        EachRangeField(r, e, copy, r.SkipName, r.SkipLow, r.SkipHigh);
        copy(r.SkipEnable, e.Enable);
        break;
    }
    case KindBankName:
        copy(r.BankName, memory::EntryAt(tables.Bank, row).Name);
        copy(r.BankSel, BankScanSelect(row));
        break;
    case KindP25UnitId:
    case KindP25Tgid: {
        memory::p25idtable& e = kind == KindP25Tgid ? memory::EntryAt(tables.P25Tgid, row)
                                                    : memory::EntryAt(tables.P25UnitId, row);
        copy(r.Used, e.Used);
        copy(r.P25Id, e.Id);
        copy(r.P25IdName, e.Name);
        break;
    }
    // Load and Store do not get here with the present kinds, since kinds without entries and clone
    // kinds are turned aside earlier. A new table kind needs its own case above.
    default:
        core::RaiseInternalFault("Channel kind " + std::to_string(kind) + " has no table of the memory map.");
    }
}

} // namespace

const KindRows& RowsOfKind(int kind)
{
    // The bounds are tested before the table is indexed. A last row of -1 marks a number that is
    // no kind, which is how 13 is refused although it lies within the range.
    if (kind < 0 || kind >= KindCount || RowsTable[kind].last < 0)
        core::RaiseInternalFault("There is no channel kind " + std::to_string(kind) + ".");
    return RowsTable[kind];
}

datCh::datCh(ChannelSource source)
    : source_(source)
{
}

void datCh::SetSource(ChannelSource source)
{
    source_ = source;
}

memory::cmap_eepPc& datCh::Tables() const
{
    // get_if gives null when the source is unset or holds an image, and the second test catches a
    // null map pointer, so all three end in the same fault. The message names the record's own
    // kind, which during Store may differ from the kind being written.
    memory::cmap_eepPc* const* tables = std::get_if<memory::cmap_eepPc*>(&source_);
    if (!tables || !*tables)
        core::RaiseInternalFault("A channel record of kind " + std::to_string(kind_) + " has no memory map.");
    return **tables;
}

image::cmcEeprom& datCh::Image() const
{
    image::cmcEeprom* const* image = std::get_if<image::cmcEeprom*>(&source_);
    if (!image || !*image)
        core::RaiseInternalFault("A channel record of kind " + std::to_string(kind_) + " has no clone image.");
    return **image;
}

void datCh::Load(int kind, int row)
{
    // Checked before the reset, so the old fields are still intact when a bad row is reported.
    CheckEntry(kind, row);
    *this = datCh(source_);
    // The reset set kind and row to 0, and ReadEntry depends on both, so they are recorded after
    // it. Fields the new kind does not read keep their defaults; a bank name, for example, keeps
    // Used at 1.
    kind_ = kind;
    row_ = row;
    if (HasEntries(kind))
        ReadEntry();
}

void datCh::ReadEntry()
{
    if (IsCloneKind(kind_)) {
        LoadCloneEntry(Image(), kind_, row_, *this);
        return;
    }
    EachTableField(*this, Tables(), kind_, row_, Take);
    // The reset leaves BankGroup at 0, which is a real bank group, so channels from a memory map
    // are marked as being in none.
    if (kind_ == KindMemCh || kind_ == KindMcmCh)
        BankGroup = image::layout::NoBankGroup;
    // The shared pair list has just copied these three from the entry, so they are blanked
    // afterwards.
    if (kind_ == KindMcmCh)
        ClearFieldsMonitorsLack(SubName, Sel, Skip);
}

void datCh::Store(int kind, int row)
{
    const int target = kind == KindNone ? kind_ : kind;
    // The row is recorded even when nothing gets written, but kind_ is left alone: a memory
    // channel stored as a monitor channel is still a memory channel record.
    row_ = row;
    // Returns before the row check, so a read-only kind raises no fault whatever the row.
    if (IsReadOnly(target))
        return;
    CheckEntry(target, row);
    WriteEntry(target, row);
}

void datCh::WriteEntry(int kind, int row) const
{
    if (IsCloneKind(kind)) {
        StoreCloneEntry(*this, Image(), kind, row);
        return;
    }
    memory::cmap_eepPc& tables = Tables();
    EachTableField(*this, tables, kind, row, Give);
    // The blanks go into the entry only; the record keeps its own sub name, select mark and skip
    // until it is reloaded.
    if (kind == KindMcmCh) {
        memchtable& c = memory::McmChannel(tables, row);
        ClearFieldsMonitorsLack(c.SubName, c.Sel, c.Skip);
    }
}

void datCh::StoreCurrent()
{
    Store(kind_, row_);
}

void datCh::Reload()
{
    // Load takes both by value, so its reset of this record does not disturb them.
    Load(kind_, row_);
}

void datCh::StoreReload()
{
    StoreCurrent();
    Reload();
}

bool datCh::IsOutOfRange() const
{
    return Used && memory::IsOutOfReceiverRange(Freq, core::RxMain);
}

bool datCh::HasBadFrequency() const
{
    // The limit itself is accepted. It exceeds a signed 32-bit integer, so Freq has to stay
    // unsigned.
    return Used && Freq > HighestFrequency;
}

bool datCh::HasBankConflict(const image::cmcEeprom& image) const
{
    using namespace image::layout;
    // Tested before GetBankSlot is called, so the index is only asked about real places; a channel
    // in no bank has group 255 and drops out here.
    const bool inBank = BankGroup >= 0 && BankGroup < BankGroupCount && BankCh >= 0 && BankCh < ChannelsPerBankGroup;
    return Used && inBank && image::GetBankSlot(image, BankGroup, BankCh) == SlotClaimedTwice;
}

std::string FindP25IdName(int32_t id, bool talkgroup)
{
    // Wrapping both lists in spans gives the conditional a single type even if the lists' own
    // types differ.
    const std::span<const memory::p25idtable> list = talkgroup ? std::span<const memory::p25idtable>(memory::LiveTables.P25Tgid)
                                                               : std::span<const memory::p25idtable>(memory::LiveTables.P25UnitId);
    for (const memory::p25idtable& entry : list)
        if (entry.Used && entry.Id == id)
            return entry.Name;
    return "";
}

bool CloneHasBankedChannel(image::cmcEeprom& image)
{
    // One record serves all rows, because each Load clears what the previous row left.
    datCh record(&image);
    for (int row = 0; row < image::layout::ChannelRowCount; ++row) {
        record.Load(KindCloneCh, row);
        if (record.Used && record.BankGroup < image::layout::BankGroupCount && !record.HasBadFrequency())
            return true;
    }
    return false;
}

} // namespace sheet
