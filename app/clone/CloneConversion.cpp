/*
 * Moves channels, scan edges, skip areas and auto-mode entries between the PC's tables and a clone
 * image, in either direction. The usual path is a datCh loaded while its source is one side and
 * stored after SetSource has switched it to the other; edges going to the image are filled in
 * field by field instead. Towards the image, the memory rows are emptied before channels are
 * stored. Towards the PC, the places filled are noted and the rest are blanked afterwards.
 */
#include "app/clone/CloneConversion.h"

#include "app/core/ModelKind.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memorylists/ColumnVocabularies.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"

#include <array>
#include <string>
#include <vector>

namespace cloning {
namespace {

using namespace image::layout;
using memory::cmap_eepPc;
using sheet::datCh;

constexpr int MemoryRows = 1000;                    // image rows 0..999 hold the memory channels
constexpr int EdgeRows = ChannelRowCount - MemoryRows;
constexpr int ExtraBankFirst = BankGroupCount;      // PC banks 21..25 have no bank group
// Without bank mode the image rows land in PC channels 0..999, which make up 1000 / 100 = 10
// banks; these are named after their own number.
constexpr int DigitNamedBanks = MemoryRows / memory::MemChPerBank;

// What a program-scan edge becomes in the image: an FM channel, 15 kHz
// filter, 20 kHz step, skipped, no bank, everything else off.
constexpr int EdgeMode = 5;
constexpr int EdgeFilter = 2;
constexpr int EdgeStep = 15;                        // 20 kHz
constexpr int EdgeCancellerFreq = 2280;
constexpr int EdgeCtcss = 10;                       // 88.5 Hz
constexpr int EdgeDtcs = 1;                         // 023
constexpr int EdgeUnitId = 1;
constexpr int EdgeSkip = 1;

constexpr int32_t AttUnchanged = 2;

// The single model's receiver part ends where the call-sign area begins.
bool HasCallSigns(int model)
{
    return image::ReceiverPartSize(model) > CallSigns;
}

// For a model without call signs: whatever storing a channel writes into the
// call-sign area goes again when this leaves, so those bytes keep what they
// held.
class UntouchedCallSigns {
public:
    // The size of kept_ decides how much is saved: one call sign per channel row, or nothing for a
    // model that has call signs, which leaves both the read here and the write in the destructor
    // with no bytes to move.
    UntouchedCallSigns(image::cmcEeprom& image, int model)
        : image_(image)
        , kept_(HasCallSigns(model) ? 0 : CallSignLength * ChannelRowCount)
    {
        image_.ReadBytes(CallSigns, kept_);
    }
    ~UntouchedCallSigns() { image_.WriteBytes(CallSigns, kept_); }
    // A copy would write the saved bytes back a second time at its own end.
    UntouchedCallSigns(const UntouchedCallSigns&) = delete;
    UntouchedCallSigns& operator=(const UntouchedCallSigns&) = delete;

private:
    image::cmcEeprom& image_;
    std::vector<uint8_t> kept_;
};

// --- PC --> Receiver --------------------------------------------------------

void CopyMemChToClone(cmap_eepPc& tables, int index, image::cmcEeprom& image, int row, image::BankPlace place)
{
    datCh channel(&tables);
    channel.Load(sheet::KindMemCh, index);
    // The place is set after Load so that the caller's choice replaces whatever the record held.
    channel.BankGroup = place.group;
    channel.BankCh = place.channel;
    channel.SetSource(&image);
    channel.Store(sheet::KindCloneCh, row);
}

// Every memory row empty and out of the banks, so that no row left over
// keeps a bank place.
void EmptyMemoryRows(image::cmcEeprom& image)
{
    for (int row = 0; row < MemoryRows; ++row) {
        image::SetRowBit(image, EmptyBitmap, row, true);
        image::WriteBankPlace(image, row, {NoBankGroup, 0});
    }
}

void BankSelectToClone(image::cmcEeprom& image, int model)
{
    for (int bank = 0; bank < BankGroupCount; ++bank) {
        image.SetByte(BankScanSelect[core::RxMain] + bank, core::ScanSet[core::RxMain].banksel[bank]);
        if (model == image::ModelDual)
            image.SetByte(BankScanSelect[core::RxSub] + bank, core::ScanSet[core::RxSub].banksel[bank]);
    }
}

// The channels in use, bank by bank, into the rows from the first; true
// when some did not fit.
bool BankedChannelsToClone(const PcToReceiverOptions& options, cmap_eepPc& tables, image::cmcEeprom& image)
{
    // Without the extra-banks option the PC banks 21..25 are not searched, so channels in them do
    // not make the result true.
    const int lastBank = options.extraBanks ? memory::MemBankCount : BankGroupCount;
    int row = 0;
    bool full = false;
    for (int bank = 0; bank < lastBank; ++bank) {
        for (int channel = 0; channel < memory::MemChPerBank; ++channel) {
            const int index = bank * memory::MemChPerBank + channel;
            if (!memory::MemChannel(tables, index).Used)
                continue;
            // Exactly 1000 channels in use still fit: full is set when a further used channel
            // turns up with row already at 1000.
            if (row >= MemoryRows) {
                full = true;
                continue;
            }
            // Rows are packed without gaps, so the row number says nothing about the bank; this
            // pair keeps it. Channel 45 of bank 2 gets {2, 45} in whatever row is next, while a
            // channel of bank 21 or above is stored without a bank.
            const image::BankPlace place =
                bank < ExtraBankFirst ? image::BankPlace{bank, channel} : image::BankPlace{NoBankGroup, 0};
            CopyMemChToClone(tables, index, image, row++, place);
        }
    }
    return full;
}

bool ChannelsToClone(const PcToReceiverOptions& options, cmap_eepPc& tables, image::cmcEeprom& image, int model)
{
    // Bank mode stores only as many rows as there are channels in use; the rows after them rely on
    // having been emptied first.
    EmptyMemoryRows(image);
    if (!options.bankMode) {
        for (int n = 0; n < MemoryRows; ++n)
            CopyMemChToClone(tables, n, image, n, {NoBankGroup, 0});
        return false;
    }
    const bool full = BankedChannelsToClone(options, tables, image);
    if (options.bankSelect)
        BankSelectToClone(image, model);
    return full;
}

void EdgeToClone(image::cmcEeprom& image, int row, bool used, uint32_t frequency)
{
    datCh edge(&image);
    edge.Used = used ? 1 : 0;
    edge.Freq = frequency;
    edge.CancellerFreq = EdgeCancellerFreq;
    edge.Ts = EdgeStep;
    edge.Dtcs = EdgeDtcs;
    edge.Ctcss = EdgeCtcss;
    edge.Mode = EdgeMode;
    edge.Filter = EdgeFilter;
    edge.UnitId = EdgeUnitId;
    edge.Skip = EdgeSkip;
    edge.SubName.fill(' ');
    edge.CallSign.assign(CallSignLength, ' ');
    edge.BankGroup = NoBankGroup;
    edge.Store(sheet::KindCloneCh, row);
}

void ProgScanToClone(cmap_eepPc& tables, image::cmcEeprom& image)
{
    datCh range(&tables);
    for (int k = 0; k < EdgeRows / 2; ++k) {
        range.Load(sheet::KindProgScan, k);
        // The edges lie in pairs behind the memory rows and share the Used flag of their range.
        // Range 3, for example, goes to rows 1006 and 1007.
        EdgeToClone(image, MemoryRows + 2 * k, range.Used != 0, range.ScanLow);
        EdgeToClone(image, MemoryRows + 2 * k + 1, range.Used != 0, range.ScanHigh);
    }
}

// Each entry of the PC kind stored as the same entry of the clone kind.
void TableToClone(cmap_eepPc& tables, int pcKind, image::cmcEeprom& image, int cloneKind)
{
    datCh entry(&tables);
    const sheet::KindRows& rows = sheet::RowsOfKind(cloneKind);
    for (int row = rows.first; row <= rows.last; ++row) {
        // The store of the previous round left the source on the image, so it is set back before
        // the next load. The row numbers come from the clone kind and must be valid for the PC
        // kind too.
        entry.SetSource(&tables);
        entry.Load(pcKind, row);
        entry.SetSource(&image);
        entry.Store(cloneKind, row);
    }
}

// --- Receiver --> PC --------------------------------------------------------

// A channel the program takes: in use and at a frequency it can hold.
bool IsConvertible(const datCh& channel)
{
    return channel.Used && !channel.HasBadFrequency();
}

void CopyCloneChToMem(const ReceiverToPcOptions& options, image::cmcEeprom& image, int model, datCh& channel,
                      cmap_eepPc& tables, int index)
{
    // This refers to the very entry that Store overwrites below, so what is to be kept has to be
    // read through it first. Kept values belong to the PC place, not to the channel moving in.
    const memory::memchtable& old = memory::MemChannel(tables, index);
    channel.Name = options.keepName        ? old.Name
                   : options.subNameToName ? memorylists::TrimmedFixedText(channel.SubName)
                                           : "";
    channel.Sel = options.keepSel ? old.Sel : 0;
    channel.Remark = options.keepRemark ? old.Remark : "";
    if (!HasCallSigns(model))
        channel.CallSign.assign(CallSignLength, ' ');
    channel.SetSource(&tables);
    channel.Store(sheet::KindMemCh, index);
    // The caller goes on loading image rows with the same record, so the source is put back.
    channel.SetSource(&image);
}

std::string BankNameAfterConversion(int bank, bool bankMode)
{
    if (bankMode)
        return bank < BankGroupCount ? std::string(1, BankGroupLetters[static_cast<std::size_t>(bank)]) : "";
    return bank < DigitNamedBanks ? std::to_string(bank) : "";
}

void BankSelectFromClone(const image::cmcEeprom& image, int model)
{
    const int receivers = model == image::ModelDual ? core::ReceiverCount : 1;
    for (int rx = 0; rx < receivers; ++rx) {
        const int flags = BankScanSelect[static_cast<std::size_t>(rx)];
        // Banks without a flag in the image are cleared; testing the bank number first keeps
        // GetByte from reading past the flags. A non-zero byte becomes 1.
        for (int bank = 0; bank < memory::MemBankCount; ++bank)
            core::ScanSet[rx].banksel[bank] = bank < BankGroupCount && image.GetByte(flags + bank) != 0 ? 1 : 0;
    }
}

// Converts the channels that the options select; marks the PC channels it
// fills. True when channels without a bank did not fit into banks 21..25.
bool ConvertChannels(const ReceiverToPcOptions& options, image::cmcEeprom& image, int model, cmap_eepPc& tables,
                     std::vector<bool>& filled)
{
    datCh channel(&image);
    // Stores the channel loaded last and notes its PC index, which spares it from being blanked in
    // ChannelsToMemory.
    auto copy = [&](int index) {
        CopyCloneChToMem(options, image, model, channel, tables, index);
        filled[static_cast<std::size_t>(index)] = true;
    };
    if (!options.bankMode) {
        for (int row = 0; row < MemoryRows; ++row) {
            channel.Load(sheet::KindCloneCh, row);
            if (IsConvertible(channel))
                copy(row);
        }
        return false;
    }
    for (int row = 0; row < ChannelRowCount; ++row) {
        channel.Load(sheet::KindCloneCh, row);
        // Group 2 with channel 45 goes to PC channel 2 * 100 + 45 = 245. If two rows carry the
        // same place, the later one overwrites the earlier.
        if (IsConvertible(channel) && channel.BankGroup < BankGroupCount)
            copy(channel.BankGroup * memory::MemChPerBank + channel.BankCh);
    }
    bool full = false;
    // Channels without a bank are appended from 21 * 100 = 2100 on, behind the places of the banks
    // with a group, so the two passes do not collide. That leaves 500 places, up to 2599.
    int next = ExtraBankFirst * memory::MemChPerBank;
    for (int row = 0; options.extraBanks && row < MemoryRows; ++row) {
        channel.Load(sheet::KindCloneCh, row);
        if (!IsConvertible(channel) || channel.BankGroup < BankGroupCount)
            continue;
        if (next < memory::MemChCount)
            copy(next++);
        else
            full = true;
    }
    if (options.bankSelect)
        BankSelectFromClone(image, model);
    return full;
}

bool ChannelsToMemory(const ReceiverToPcOptions& options, image::cmcEeprom& image, int model, cmap_eepPc& tables,
                      const cmap_eepPc& blanks)
{
    std::vector<bool> filled(memory::MemChCount, false);
    const bool full = ConvertChannels(options, image, model, tables, filled);
    for (int bank = 0; bank < memory::MemBankCount; ++bank) {
        if (!options.keepBankNames)
            memory::EntryAt(tables.Bank, bank).Name = BankNameAfterConversion(bank, options.bankMode);
        for (int channel = 0; channel < memory::MemChPerBank; ++channel) {
            const int index = bank * memory::MemChPerBank + channel;
            // Blanking comes after the conversion because the keep options read the old entries
            // during it. A place that no channel filled loses its old name, selection and remark
            // whatever those options say.
            if (!filled[static_cast<std::size_t>(index)])
                memory::MemChannel(tables, index) = memory::MemChannel(blanks, index);
        }
    }
    return full;
}

void EdgesToProgScan(const ReceiverToPcOptions& options, image::cmcEeprom& image, cmap_eepPc& tables,
                     const cmap_eepPc& blanks)
{
    datCh lower(&image);
    datCh upper(&image);
    datCh range(&tables);
    for (int k = 0; k < EdgeRows / 2; ++k) {
        lower.Load(sheet::KindCloneCh, MemoryRows + 2 * k);
        upper.Load(sheet::KindCloneCh, MemoryRows + 2 * k + 1);
        // With neither edge in use the whole range turns blank, even where the options would keep
        // its name or attenuator value.
        if (!lower.Used && !upper.Used) {
            memory::EntryAt(tables.Scan, k) = memory::EntryAt(blanks.Scan, k);
            continue;
        }
        // Loading the old range first preserves its name and attenuator value for the options that
        // keep them, and gives StoreCurrent the place to write to.
        range.Load(sheet::KindProgScan, k);
        range.Used = 1;
        if (!options.keepEdgeName)
            range.ScanName.clear();
        if (!options.keepEdgeAtt)
            range.ScanAtt = AttUnchanged;
        // A missing edge borrows the frequency of the other: with only the upper edge in use at
        // 146 MHz, both ends become 146 MHz.
        range.ScanLow = lower.Used ? lower.Freq : upper.Freq;
        range.ScanHigh = upper.Used ? upper.Freq : lower.Freq;
        range.StoreCurrent();
    }
}

// Each entry of the clone kind in use into the same range of the PC kind,
// its name kept or emptied; a range whose entry is not in use becomes the
// blank one.
template <typename Range, std::size_t Count>
void RangesFromClone(image::cmcEeprom& image, int cloneKind, cmap_eepPc& tables, int pcKind,
                     std::array<Range, Count>& ranges, const std::array<Range, Count>& blankRanges,
                     std::string datCh::*name, bool keepName)
{
    datCh entry(&image);
    for (std::size_t k = 0; k < Count; ++k) {
        entry.SetSource(&image);
        entry.Load(cloneKind, static_cast<int>(k));
        if (!entry.Used) {
            ranges[k] = blankRanges[k];
            continue;
        }
        // The member pointer picks the name field of the kind, SkipName or AutoName. The old name
        // must be read before Store replaces the entry.
        entry.*name = keepName ? ranges[k].Name : "";
        entry.SetSource(&tables);
        entry.Store(pcKind, static_cast<int>(k));
    }
}

} // namespace

ConversionResult ConvertMemoryToClone(const PcToReceiverOptions& options, cmap_eepPc& tables, image::cmcEeprom& image,
                                      int model)
{
    // Declared ahead of the conversions so that its destructor runs after the last of them has
    // stored its rows; an unnamed object would end at once and protect nothing.
    const UntouchedCallSigns untouched(image, model);
    ConversionResult result;
    if (options.memoryChannels)
        result.imageFull = ChannelsToClone(options, tables, image, model);
    if (options.scanEdges)
        ProgScanToClone(tables, image);
    if (options.skipAreas)
        TableToClone(tables, sheet::KindSkip, image, sheet::KindCloneSkip);
    if (options.autoMode)
        TableToClone(tables, sheet::KindAutoMode, image, sheet::KindCloneAutoMode);
    return result;
}

// The blanks have to be a separate set of tables: if they were the tables themselves, entries to
// be cleared would be assigned to themselves and stay as they are.
ConversionResult ConvertCloneToMemory(const ReceiverToPcOptions& options, image::cmcEeprom& image, int model,
                                      cmap_eepPc& tables, const cmap_eepPc& blanks)
{
    ConversionResult result;
    if (options.memoryChannels)
        result.extraBanksFull = ChannelsToMemory(options, image, model, tables, blanks);
    if (options.scanEdges)
        EdgesToProgScan(options, image, tables, blanks);
    if (options.skipAreas)
        RangesFromClone(image, sheet::KindCloneSkip, tables, sheet::KindSkip, tables.Skip, blanks.Skip,
                        &datCh::SkipName, options.keepSkipName);
    if (options.autoMode)
        RangesFromClone(image, sheet::KindCloneAutoMode, tables, sheet::KindAutoMode, tables.Auto, blanks.Auto,
                        &datCh::AutoName, options.keepAutoModeName);
    return result;
}

} // namespace cloning
