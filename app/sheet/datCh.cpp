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

constexpr int KindCount = KindCloneBandDefault + 1;

// By kind; kind 13 has no rows.
constexpr KindRows RowsTable[KindCount] = {
    {0, 0, false},                                              // none
    {0, memory::MemChCount - 1, true},                          // memory channel
    {0, memory::ProgScanCount - 1, true},                       // program-scan pair
    {0, memory::AutoModeCount - 1, true},                       // auto-mode range
    {0, memory::SkipCount - 1, true},                           // skip range
    {0, memory::McmChCount - 1, true},                          // monitor channel
    {0, memory::MemBankCount - 1, false},                       // bank name
    {0, cloning::layout::ChannelRowCount - 1, true},            // clone channel
    {0, cloning::layout::BankSlotCount - 1, true},              // clone bank slot
    {0, cloning::layout::SkipCount - 1, true},                  // clone skip area
    {0, cloning::layout::AutoModeCount - 1, true},              // clone auto-mode entry
    {0, memory::P25UnitIdCount - 1, true},                      // P25 unit ID
    {0, memory::P25TalkgroupCount - 1, true},                   // P25 talkgroup
    {0, -1, false},                                             // (none)
    {0, cloning::layout::BandRecordCount - 1, false},           // clone band default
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

void CheckEntry(int kind, int row)
{
    const KindRows& rows = RowsOfKind(kind);
    if (kind != KindNone && (row < rows.first || row > rows.last))
        core::RaiseInternalFault("Row " + std::to_string(row) + " is not an entry of channel kind " + std::to_string(kind) + ".");
}

void LoadMemChannel(const memchtable& c, datCh& r)
{
    r.Used = c.Used;
    r.Name = c.Name;
    r.SubName = c.SubName;
    r.Freq = c.Freq;
    r.Dup = c.Dup;
    r.Offset = c.Offset;
    r.Mode = c.Mode;
    r.Filter = c.Filter;
    r.Att = c.Att;
    r.Ts = c.Ts;
    r.Sel = c.Sel;
    r.Skip = c.Skip;
    r.ToneType = c.ToneType;
    r.Ctcss = c.Ctcss;
    r.Dtcs = c.Dtcs;
    r.DtcsP = c.DtcsP;
    r.Canceller = c.Canceller;
    r.CancellerFreq = c.CancellerFreq;
    r.P25Sql = c.P25Sql;
    r.Nac = c.Nac;
    r.Tgid = c.Tgid;
    r.UnitId = c.UnitId;
    r.DvSql = c.DvSql;
    r.CallSign = c.CallSign;
    r.DsqlCode = c.DsqlCode;
    r.Remark = c.Remark;
    r.BankGroup = cloning::layout::NoBankGroup;
    r.BankCh = 0;
    r.Vsc = 0;
}

void StoreMemChannel(const datCh& r, memchtable& c)
{
    c.Used = r.Used;
    c.Name = r.Name;
    c.SubName = r.SubName;
    c.Freq = r.Freq;
    c.Dup = r.Dup;
    c.Offset = r.Offset;
    c.Mode = r.Mode;
    c.Filter = r.Filter;
    c.Att = r.Att;
    c.Ts = r.Ts;
    c.Sel = r.Sel;
    c.Skip = r.Skip;
    c.ToneType = r.ToneType;
    c.Ctcss = r.Ctcss;
    c.Dtcs = r.Dtcs;
    c.DtcsP = r.DtcsP;
    c.Canceller = r.Canceller;
    c.CancellerFreq = r.CancellerFreq;
    c.P25Sql = r.P25Sql;
    c.Nac = r.Nac;
    c.Tgid = r.Tgid;
    c.UnitId = r.UnitId;
    c.DvSql = r.DvSql;
    c.CallSign = r.CallSign;
    c.DsqlCode = r.DsqlCode;
    c.Remark = r.Remark;
}

// Monitor channels carry no sub name, select mark or skip.
void ClearFieldsMonitorsLack(std::array<char, memory::SubNameLength>& subName, uint8_t& sel, int32_t& skip)
{
    subName.fill(' ');
    sel = 0;
    skip = 0;
}

uint8_t& BankScanSelect(int bank)
{
    return core::ScanSet[ScanSetReceiver != 0 ? core::RxSub : core::RxMain].banksel[bank];
}

} // namespace

const KindRows& RowsOfKind(int kind)
{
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
    memory::cmap_eepPc* const* tables = std::get_if<memory::cmap_eepPc*>(&source_);
    if (!tables || !*tables)
        core::RaiseInternalFault("A channel record of kind " + std::to_string(kind_) + " has no memory map.");
    return **tables;
}

cloning::cmcEeprom& datCh::Image() const
{
    cloning::cmcEeprom* const* image = std::get_if<cloning::cmcEeprom*>(&source_);
    if (!image || !*image)
        core::RaiseInternalFault("A channel record of kind " + std::to_string(kind_) + " has no clone image.");
    return **image;
}

void datCh::Load(int kind, int row)
{
    CheckEntry(kind, row);
    *this = datCh(source_);
    kind_ = kind;
    row_ = row;
    if (HasEntries(kind))
        ReadEntry();
}

void datCh::ReadEntry()
{
    switch (kind_) {
    case KindMemCh:
        LoadMemChannel(memory::MemChannel(Tables(), row_), *this);
        break;
    case KindMcmCh:
        LoadMemChannel(memory::McmChannel(Tables(), row_), *this);
        ClearFieldsMonitorsLack(SubName, Sel, Skip);
        break;
    case KindProgScan: {
        const memory::scantable& e = memory::EntryAt(Tables().Scan, row_);
        Used = e.Used;
        ScanName = e.Name;
        ScanLow = e.FreqLow;
        ScanHigh = e.FreqHigh;
        ScanAtt = e.Att;
        break;
    }
    case KindAutoMode: {
        const memory::autotable& e = memory::EntryAt(Tables().Auto, row_);
        Used = e.Used;
        AutoName = e.Name;
        AutoLow = e.FreqLow;
        AutoHigh = e.FreqHigh;
        AutoMode = e.Mode;
        AutoTs = e.Ts;
        AutoFilter = e.Filter;
        AutoOffset = e.Offset;
        AutoUserTs = e.UserTs;
        break;
    }
    case KindSkip: {
        const memory::skiptable& e = memory::EntryAt(Tables().Skip, row_);
        Used = e.Used;
        SkipName = e.Name;
        SkipLow = e.FreqLow;
        SkipHigh = e.FreqHigh;
        SkipEnable = e.Enable;
        break;
    }
    case KindBankName:
        BankName = memory::EntryAt(Tables().Bank, row_).Name;
        BankSel = BankScanSelect(row_);
        break;
    case KindP25UnitId:
    case KindP25Tgid: {
        memory::cmap_eepPc& tables = Tables();
        const memory::p25idtable& e = kind_ == KindP25Tgid ? memory::EntryAt(tables.P25Tgid, row_)
                                                            : memory::EntryAt(tables.P25UnitId, row_);
        Used = e.Used;
        P25Id = e.Id;
        P25IdName = e.Name;
        break;
    }
    default:
        LoadCloneEntry(Image(), kind_, row_, *this);
    }
}

void datCh::Store(int kind, int row)
{
    const int target = kind == KindNone ? kind_ : kind;
    row_ = row;
    if (IsReadOnly(target))
        return;
    CheckEntry(target, row);
    WriteEntry(target, row);
}

void datCh::WriteEntry(int kind, int row) const
{
    switch (kind) {
    case KindMemCh:
        StoreMemChannel(*this, memory::MemChannel(Tables(), row));
        break;
    case KindMcmCh: {
        memchtable& c = memory::McmChannel(Tables(), row);
        StoreMemChannel(*this, c);
        ClearFieldsMonitorsLack(c.SubName, c.Sel, c.Skip);
        break;
    }
    case KindProgScan: {
        memory::scantable& e = memory::EntryAt(Tables().Scan, row);
        e.Used = Used;
        e.Name = ScanName;
        e.FreqLow = ScanLow;
        e.FreqHigh = ScanHigh;
        e.Att = ScanAtt;
        break;
    }
    case KindAutoMode: {
        memory::autotable& e = memory::EntryAt(Tables().Auto, row);
        e.Used = Used;
        e.Name = AutoName;
        e.FreqLow = AutoLow;
        e.FreqHigh = AutoHigh;
        e.Mode = AutoMode;
        e.Ts = AutoTs;
        e.Filter = AutoFilter;
        e.Offset = AutoOffset;
        e.UserTs = AutoUserTs;
        break;
    }
    case KindSkip: {
        memory::skiptable& e = memory::EntryAt(Tables().Skip, row);
        e.Used = Used;
        e.Name = SkipName;
        e.FreqLow = SkipLow;
        e.FreqHigh = SkipHigh;
        e.Enable = SkipEnable;
        break;
    }
    case KindBankName:
        memory::EntryAt(Tables().Bank, row).Name = BankName;
        BankScanSelect(row) = BankSel;
        break;
    case KindP25UnitId:
    case KindP25Tgid: {
        memory::cmap_eepPc& tables = Tables();
        memory::p25idtable& e = kind == KindP25Tgid ? memory::EntryAt(tables.P25Tgid, row)
                                                    : memory::EntryAt(tables.P25UnitId, row);
        e.Used = Used;
        e.Id = P25Id;
        e.Name = P25IdName;
        break;
    }
    default:
        StoreCloneEntry(*this, Image(), kind, row);
    }
}

void datCh::StoreCurrent()
{
    Store(kind_, row_);
}

void datCh::Reload()
{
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
    return Used && Freq > HighestFrequency;
}

bool datCh::HasBankConflict(const cloning::cmcEeprom& image) const
{
    using namespace cloning::layout;
    const bool inBank = BankGroup >= 0 && BankGroup < BankGroupCount && BankCh >= 0 && BankCh < ChannelsPerBankGroup;
    return Used && inBank && cloning::GetBankSlot(image, BankGroup, BankCh) == SlotClaimedTwice;
}

std::string FindP25IdName(int32_t id, bool talkgroup)
{
    const std::span<const memory::p25idtable> list = talkgroup ? std::span<const memory::p25idtable>(memory::LiveTables.P25Tgid)
                                                               : std::span<const memory::p25idtable>(memory::LiveTables.P25UnitId);
    for (const memory::p25idtable& entry : list)
        if (entry.Used && entry.Id == id)
            return entry.Name;
    return "";
}

bool CloneHasBankedChannel(cloning::cmcEeprom& image)
{
    datCh record(&image);
    for (int row = 0; row < cloning::layout::ChannelRowCount; ++row) {
        record.Load(KindCloneCh, row);
        if (record.Used && record.BankGroup < cloning::layout::BankGroupCount && !record.HasBadFrequency())
            return true;
    }
    return false;
}

} // namespace sheet
