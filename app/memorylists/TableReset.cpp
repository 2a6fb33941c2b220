/*
 * Fills the blank template that other code copies empty entries from, and restarts a single entry
 * from a typed frequency. Both work through datCh records, which load a row of a given kind from a
 * source, are changed in memory and are stored back. A restart begins with the blank row, adds the
 * frequency and, where the kind uses them, the defaults of its band, and then keeps the use flag
 * and names of the current entry. The SetBlank functions serve only the template.
 */
#include "app/memorylists/TableReset.h"

#include "app/core/BandMem.h"
#include "app/core/StateSizes.h"
#include "app/memory/BandPlanLookup.h"
#include "app/memory/BlankValues.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/ChannelKind.h"

namespace memorylists {
namespace {

using sheet::datCh;

// Serves both memory and monitor channels. SubName and CallSign are blank when filled with spaces,
// not when empty, so their lengths stay fixed.
void SetBlankChannel(datCh& r)
{
    r.Used = 0;
    r.Name.clear();
    r.SubName.fill(' ');
    r.Freq = memory::BlankFrequency;
    r.Dup = 0;
    r.Offset = 0;
    r.Mode = 0;
    r.Filter = 0;
    r.Att = 0;
    r.Ts = memory::BlankTuningStep;
    r.Sel = 0;
    r.Skip = 0;
    r.ToneType = 0;
    r.Ctcss = memory::BlankCtcss;
    r.Dtcs = memory::BlankDtcs;
    r.DtcsP = 0;
    r.Canceller = 0;
    r.CancellerFreq = memory::BlankCancellerFreq;
    r.P25Sql = 0;
    r.Nac = 0;
    r.Tgid = 0;
    r.UnitId = memory::BlankUnitId;
    r.DvSql = 0;
    r.CallSign.assign(memory::CallSignLength, ' ');
    r.DsqlCode = 0;
    r.Remark.clear();
}

void SetBlankProgScan(datCh& r)
{
    r.Used = 0;
    r.ScanName.clear();
    r.ScanLow = r.ScanHigh = memory::BlankFrequency;
    r.ScanAtt = memory::BlankScanAtt;
}

void SetBlankAutoMode(datCh& r)
{
    r.Used = 0;
    r.AutoName.clear();
    r.AutoLow = r.AutoHigh = memory::BlankFrequency;
    r.AutoMode = 0;
    r.AutoFilter = 0;
    r.AutoTs = memory::BlankTuningStep;
    r.AutoOffset = 0;
    r.AutoUserTs = memory::BlankUserStep;
}

void SetBlankSkip(datCh& r)
{
    r.Used = 0;
    r.SkipName.clear();
    r.SkipLow = r.SkipHigh = memory::BlankFrequency;
    r.SkipEnable = 0;
}

void SetBlankUnitId(datCh& r)
{
    r.Used = 0;
    r.P25Id = memory::BlankUnitId;
    r.P25IdName.clear();
}

// Differs from the unit ID blank in the ID: 0 here, BlankUnitId there.
void SetBlankTalkgroup(datCh& r)
{
    r.Used = 0;
    r.P25Id = 0;
    r.P25IdName.clear();
}

struct BlankOfKind {
    int kind;
    void (*setBlank)(datCh&);
};

// FillBlankTemplate visits only the kinds listed here; the clone kinds that ResetEntryForFrequency
// also handles are not among them.
constexpr BlankOfKind BlankKinds[] = {
    {sheet::KindMemCh, SetBlankChannel},
    {sheet::KindProgScan, SetBlankProgScan},
    {sheet::KindAutoMode, SetBlankAutoMode},
    {sheet::KindSkip, SetBlankSkip},
    {sheet::KindMcmCh, SetBlankChannel},
    {sheet::KindP25UnitId, SetBlankUnitId},
    {sheet::KindP25Tgid, SetBlankTalkgroup},
};

template <typename Banks>
void ClearBankNames(Banks& banks)
{
    // Name and ActiveCh lie in the bank itself, outside the channel rows, hence this pass apart
    // from the row loop.
    for (auto& bank : banks) {
        bank.Name.clear();
        bank.ActiveCh = 0;
    }
}

// What an entry keeps when it restarts from a frequency.
void KeepIdentity(const datCh& current, datCh& record)
{
    // Used is kept, so giving an unused entry a frequency does not put it into use.
    record.Used = current.Used;
    record.Name = current.Name;
    record.ScanName = current.ScanName;
    record.AutoName = current.AutoName;
    record.SkipName = current.SkipName;
    record.P25IdName = current.P25IdName;
}

void ApplyBandToChannel(const core::bandmem_s& band, datCh& r)
{
    r.Offset = static_cast<uint32_t>(band.Offset);
    r.Mode = band.Mode;
    r.Filter = band.Filter;
    r.Ts = band.Ts;
}

void ApplyBandToAutoMode(const core::bandmem_s& band, datCh& r)
{
    r.AutoMode = band.Mode;
    r.AutoFilter = band.Filter;
    r.AutoTs = band.Ts;
    r.AutoOffset = static_cast<uint32_t>(band.Offset);
    r.AutoUserTs = band.UserTs;
}

// A typed frequency outside the twelve bands of the band memory has no band
// defaults: the blank entry's values stand.
bool HasBandDefaults(int band)
{
    // Valid bands run from 0 to BandCount - 1; the check guards the index into BandMem as well as
    // the band default rows.
    return band >= 0 && band < core::BandCount;
}

void RestartCloneChannel(const datCh& current, sheet::ChannelSource blank, int band, datCh& record)
{
    if (HasBandDefaults(band)) {
        // The load replaces the blank channel in record, so what must survive is copied from
        // current only afterwards.
        record.SetSource(blank);
        record.Load(sheet::KindCloneBandDefault, band);
    }
    record.SubName = current.SubName;
    record.BankGroup = current.BankGroup;
    record.BankCh = current.BankCh;
}

void ApplyBandRecordToAutoMode(sheet::ChannelSource blank, int band, datCh& r)
{
    if (HasBandDefaults(band)) {
        // A second record takes the band default, so that the frequencies already set in r are
        // left alone.
        datCh defaults(blank);
        defaults.Load(sheet::KindCloneBandDefault, band);
        r.AutoMode = defaults.Mode;
        r.AutoFilter = defaults.Filter;
        r.AutoTs = defaults.Ts;
        r.AutoOffset = defaults.Offset;
    }
    r.AutoUserTs = memory::BlankUserStep;
}

} // namespace

void FillBlankTemplate()
{
    datCh record(&memory::BlankTemplate);
    for (const BlankOfKind& entry : BlankKinds) {
        const sheet::KindRows& rows = sheet::RowsOfKind(entry.kind);
        for (int row = rows.first; row <= rows.last; ++row) {
            record.Load(entry.kind, row);
            entry.setBlank(record);
            record.StoreCurrent();
        }
    }
    ClearBankNames(memory::BlankTemplate.Bank);
    ClearBankNames(memory::BlankTemplate.McmBank);
}

void ResetEntryForFrequency(sheet::ChannelSource target, sheet::ChannelSource blank, int kind, int row,
                            uint32_t frequency)
{
    // 0 stands for no frequency, and the band is then looked up for BlankFrequency.
    const uint32_t f = frequency == 0 ? memory::BlankFrequency : frequency;
    const int band = memory::BandIndexOf(f, core::RxMain);
    // The clone kinds do not use this pointer: their defaults come from the band rows of blank,
    // not from the live BandMem.
    const core::bandmem_s* bandDefaults = HasBandDefaults(band) ? &core::BandMem[core::RxMain][band] : nullptr;

    datCh current(target);
    current.Load(kind, row);
    datCh record(blank);
    record.Load(kind, row);
    switch (kind) {
    case sheet::KindMemCh:
    case sheet::KindMcmCh:
        record.Freq = f;
        if (bandDefaults)
            ApplyBandToChannel(*bandDefaults, record);
        break;
    case sheet::KindProgScan:
        record.ScanLow = record.ScanHigh = f;
        break;
    case sheet::KindAutoMode:
        record.AutoLow = record.AutoHigh = f;
        if (bandDefaults)
            ApplyBandToAutoMode(*bandDefaults, record);
        break;
    case sheet::KindSkip:
    case sheet::KindCloneSkip:
        record.SkipLow = record.SkipHigh = f;
        break;
    case sheet::KindCloneCh:
        RestartCloneChannel(current, blank, band, record);
        // Set after the restart, since that may load a band default over the record.
        record.Freq = f;
        break;
    case sheet::KindCloneAutoMode:
        record.AutoLow = record.AutoHigh = f;
        ApplyBandRecordToAutoMode(blank, band, record);
        break;
    default:    // the P25 IDs return to their blank value
        break;
    }
    KeepIdentity(current, record);
    // Up to here the record's source is blank; without the switch, Store would write the new entry
    // into the blank data.
    record.SetSource(target);
    record.Store(kind, row);
}

} // namespace memorylists
