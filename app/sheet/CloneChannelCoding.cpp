/*
 * Moves one entry at a time between the bytes of a clone image and a datCh record, in both
 * directions. LoadCloneEntry and StoreCloneEntry pick a helper by kind, and the helper works out
 * the entry's address from its row. Channels and band defaults share ReadChannelData for the
 * common record bytes, while skip and auto-mode entries have small layouts of their own. Lookup
 * tables translate the codes, and as some codes share one value, a load followed by a store can
 * change a byte. Loading may also change the image, because ReadChannelData repairs codes before
 * it looks them up.
 */
#include "app/sheet/CloneChannelCoding.h"

#include "app/core/InternalFault.h"
#include "app/core/StateSizes.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"

#include <algorithm>
#include <string>

namespace sheet {
namespace {

using namespace image::layout;
using image::cmcEeprom;

constexpr int ModeFm = 5;
constexpr int MaxMode = 8;
constexpr int MaxModeCode = 8;
constexpr int FmCode = 5;
constexpr int MaxToneType = 6;
constexpr int MaxToneCode = 6;
constexpr int MaxCanceller = 2;
constexpr int BadCancellerCode = 3;

// Image code to the program's value, and back, by index.
constexpr int ModeOfCodeTable[MaxModeCode + 1] = {0, 1, 3, 2, 6, 5, 7, 8, 0};
// Not an exact inverse of the table above: image code 8 reads as mode 0 and is written back as
// code 0, and mode 4 is written as code 5, which reads back as mode 5.
constexpr int CodeOfModeTable[MaxMode + 1] = {0, 1, 3, 2, FmCode, FmCode, 4, 6, 7}; // mode 4 as FM
constexpr int ToneOfCode[MaxToneCode + 1] = {0, 1, 2, 5, 6, 0, 1};
constexpr int CodeOfTone[MaxToneType + 1] = {0, 1, 2, 0, 0, 3, 4};                 // types 3 and 4 as off
// Has no entry for code 3, so RepairCodes must have run before it is indexed.
constexpr int CancellerOfCode[BadCancellerCode] = {0, 2, 1};                      // off, TRAIN, MSK
constexpr int CodeOfCanceller[MaxCanceller + 1] = {0, 2, 1};

constexpr int ClassOther = 4;

// Bit c set when the value fits step class c (bit 4: a multiple of 10 Hz).
int ClassBits(uint32_t value)
{
    const uint32_t lastDigit = value % 10;
    int bits = 0;
    bits |= value % 5000 == 0 ? 1 : 0;
    bits |= value % 6250 == 0 ? 2 : 0;
    // Rounded 8.33 kHz channels end in 3 or 6 without being multiples of 8333, so the last digit
    // decides for them: 118008333 gets this bit through its final 3.
    bits |= value % 8333 == 0 || lastDigit == 3 || lastDigit == 6 ? 4 : 0;
    bits |= value % 9000 == 0 ? 8 : 0;
    bits |= lastDigit == 0 ? 16 : 0;
    return bits;
}

// The first of the first count classes in bits; ClassOther when none.
int FirstClass(int bits, int count)
{
    for (int c = 0; c < count; ++c)
        if (bits >> c & 1)
            return c;
    return ClassOther;
}

// The tuning steps without a code of their own share a neighbour's.
int StepCodeOf(int ts)
{
    // Reading adds 1 to the stored code, so the plain case subtracts 1. Step 0 is caught because
    // it would become -1, and it reads back as 1; steps 25 and 26 read back as 24 and 8.
    switch (ts) {
    case 0:
        return 0;
    case 25:
        return 23;
    case 26:        // the user step: stored as 5 kHz
        return 7;
    default:
        return ts - 1;
    }
}

void RepairCodes(cmcEeprom& image, int address)
{
    // Only the offending bits are replaced and their neighbours in the byte stay: 0x92 holds mode
    // code 9 and filter 2 and becomes 0x52.
    const uint8_t modeFilter = image.GetByte(address + RecModeFilter);
    if (modeFilter >> 4 > MaxModeCode)
        image.SetByte(address + RecModeFilter, static_cast<uint8_t>((modeFilter & 0x0F) | FmCode << 4));
    const uint8_t flags = image.GetByte(address + RecFlags);
    if ((flags & 0x0F) > MaxToneCode)
        image.SetByte(address + RecFlags, flags & 0xF0);
    const uint8_t digital = image.GetByte(address + RecDigital);
    if ((digital & 3) == BadCancellerCode)
        image.SetByte(address + RecDigital, digital & 0xFC);
}

// A call sign of the image: 0xFF bytes read as blanks.
std::string ReadCallSign(const cmcEeprom& image, int address)
{
    std::string sign = image::ReadChars(image, address, CallSignLength);
    std::replace(sign.begin(), sign.end(), '\xFF', ' ');
    return sign;
}

void SetBlankSubName(datCh& record)
{
    record.SubName.fill(' ');
}

void LoadChannel(cmcEeprom& image, int row, datCh& record)
{
    record.Used = image::IsRowInUse(image, row) ? 1 : 0;
    if (record.Used) {
        const int address = ChannelRecordAt(row);
        ReadChannelData(image, address, record);
        const std::string name = image::ReadChars(image, address + RecName, ChannelNameLength);
        std::copy(name.begin(), name.end(), record.SubName.begin());
        record.CallSign = ReadCallSign(image, CallSigns + CallSignLength * row);
    } else {
        // Code repairs go to the band record in this case, not to the row's own bytes.
        ReadChannelData(image, BandRecordAt(0, core::RxMain), record);
        SetBlankSubName(record);
        record.CallSign.assign(CallSignLength, ' ');
    }
    record.Sel = 0;
    // Bit 0 comes from SkipBitmap and bit 1 from PskipBitmap, so both together give 3. They are
    // read for an empty row too, as is the bank place.
    record.Skip = image::GetRowBit(image, SkipBitmap, row) + 2 * image::GetRowBit(image, PskipBitmap, row);
    const image::BankPlace place = image::ReadBankPlace(image, row);
    record.BankGroup = place.group;
    record.BankCh = place.channel;
}

void StoreChannel(const datCh& record, cmcEeprom& image, int row)
{
    // The bitmap marks empty rows, hence the inverted test. Name, data and call sign are written
    // even for an unused channel, though LoadChannel does not read them for a row that is not in
    // use.
    image::SetRowBit(image, EmptyBitmap, row, record.Used == 0);
    image::SetRowBit(image, SkipBitmap, row, (record.Skip & 1) != 0);
    image::SetRowBit(image, PskipBitmap, row, (record.Skip & 2) != 0);
    const int address = ChannelRecordAt(row);
    image::WriteChars(image, address + RecName, ChannelNameLength,
                      std::string_view(record.SubName.data(), record.SubName.size()), ' ');
    WriteChannelData(record, image, address);
    image::WriteChars(image, CallSigns + CallSignLength * row, CallSignLength, record.CallSign, ' ');
    image::WriteBankPlace(image, row, {record.BankGroup, record.BankCh});
}

void LoadBandDefault(cmcEeprom& image, int band, datCh& record)
{
    ReadChannelData(image, BandRecordAt(band, core::RxMain), record);
    SetBlankSubName(record);
    record.CallSign = ReadCallSign(image, FixedArea);
    record.Used = 1;
    record.Sel = 0;
    record.Skip = 0;
    record.BankGroup = NoBankGroup;
    record.BankCh = 0;
}

int SkipAreaAt(int row)
{
    // Entry layout: used flag at byte 0, low edge at 1, high edge at 5, enable flag at 9. Loading
    // and storing have to agree on it.
    return SkipTable + SkipEntrySize * row;
}

void LoadSkipArea(const cmcEeprom& image, int row, datCh& record)
{
    const int address = SkipAreaAt(row);
    record.Used = image.GetByte(address) != 0 ? 1 : 0;
    record.SkipLow = image::ReadU32(image, address + 1);
    record.SkipHigh = image::ReadU32(image, address + 5);
    record.SkipEnable = image.GetByte(address + 9) != 0 ? 1 : 0;
}

void StoreSkipArea(const datCh& record, cmcEeprom& image, int row)
{
    const int address = SkipAreaAt(row);
    image.SetByte(address, record.Used != 0 ? 1 : 0);
    image::WriteU32(image, address + 1, record.SkipLow);
    image::WriteU32(image, address + 5, record.SkipHigh);
    image.SetByte(address + 9, record.SkipEnable != 0 ? 1 : 0);
}

int AutoModeAt(int row)
{
    // Entry layout: low edge at byte 0, high edge at 4, mode code at 8, step at 9, filter at 10,
    // offset at 11, user step at 15. The edges, the offset and the user step take four bytes each.
    return AutoModeTable + AutoModeEntrySize * row;
}

void LoadAutoMode(const cmcEeprom& image, int row, datCh& record)
{
    const int address = AutoModeAt(row);
    record.AutoLow = image::ReadU32(image, address);
    // The entry has no used flag: a low edge of 0 marks it unused, and StoreAutoMode writes that 0
    // to free an entry. A range starting at 0 therefore cannot be kept.
    record.Used = record.AutoLow != 0 ? 1 : 0;
    record.AutoHigh = image::ReadU32(image, address + 4);
    record.AutoMode = ModeOfCode(image.GetByte(address + 8));
    record.AutoTs = image.GetByte(address + 9);
    record.AutoFilter = image.GetByte(address + 10);
    record.AutoOffset = image::ReadU32(image, address + 11);
    record.AutoUserTs = static_cast<int32_t>(image::ReadU32(image, address + 15));
}

void StoreAutoMode(const datCh& record, cmcEeprom& image, int row)
{
    const int address = AutoModeAt(row);
    image::WriteU32(image, address, record.Used ? record.AutoLow : 0);
    image::WriteU32(image, address + 4, record.AutoHigh);
    // Checked here because CodeOfMode only clamps: mode 9 would be stored as mode 8 instead of FM.
    const int mode = record.AutoMode < 0 || record.AutoMode > MaxMode ? ModeFm : record.AutoMode;
    image.SetByte(address + 8, static_cast<uint8_t>(CodeOfMode(mode)));
    image.SetByte(address + 9, static_cast<uint8_t>(record.AutoTs));
    image.SetByte(address + 10, static_cast<uint8_t>(record.AutoFilter));
    image::WriteU32(image, address + 11, record.AutoOffset);
    image::WriteU32(image, address + 15, static_cast<uint32_t>(record.AutoUserTs));
}

} // namespace

StepClasses ComputeStepClasses(uint32_t frequency, uint32_t offset)
{
    constexpr int AllClasses = 5, StepClassesOnly = 4;
    // A common class goes before the best class of each value: 145000000 with offset 600010 shares
    // just the 10 Hz bit, so both get 4 although the frequency alone fits class 0.
    const int shared = ClassBits(frequency) & ClassBits(offset);
    if (shared != 0) {
        const int c = FirstClass(shared, AllClasses);
        return {c, c};
    }
    // With nothing in common each value is judged alone, the 10 Hz bit left out: 118008333 with
    // offset 600000 gives classes 2 and 0.
    return {FirstClass(ClassBits(frequency), StepClassesOnly), FirstClass(ClassBits(offset), StepClassesOnly)};
}

int ModeOfCode(int code)
{
    return code >= 0 && code <= MaxModeCode ? ModeOfCodeTable[code] : ModeFm;
}

int CodeOfMode(int mode)
{
    return CodeOfModeTable[std::clamp(mode, 0, MaxMode)];
}

void ReadChannelData(cmcEeprom& image, int address, datCh& record)
{
    // Has to come first: the tone and canceller tables below are indexed without a check, and a
    // tone nibble can reach 15 while its table ends at 6.
    RepairCodes(image, address);
    record.Freq = image::ReadU32(image, address + RecFrequency);
    record.Offset = image::ReadU32(image, address + RecOffset);
    // Held in tens; writing divides by 10, so a last digit other than 0 is lost.
    record.CancellerFreq = image::ReadU16(image, address + RecCancellerFreq) * 10;
    record.Ts = image.GetByte(address + RecStepCode) + 1;
    record.Dtcs = image.GetByte(address + RecDtcs) + 1;
    record.Ctcss = image.GetByte(address + RecCtcss) + 1;
    const uint8_t classes = image.GetByte(address + RecStepClasses);
    record.FreqStepClass = classes & 0x0F;
    record.OffsetStepClass = classes >> 4;
    const uint8_t modeFilter = image.GetByte(address + RecModeFilter);
    record.Mode = ModeOfCode(modeFilter >> 4);
    record.Filter = modeFilter & 0x0F;
    // A byte of 0xD3, for example, gives Att 1, Vsc 1, Dup 1 and tone code 3, which is type 5.
    const uint8_t flags = image.GetByte(address + RecFlags);
    record.Att = flags >> 7 & 1;
    record.Vsc = flags >> 6 & 1;
    record.Dup = flags >> 4 & 3;
    record.ToneType = ToneOfCode[flags & 0x0F];
    const uint8_t digital = image.GetByte(address + RecDigital);
    record.DvSql = digital >> 6;
    record.DtcsP = digital >> 5 & 1;
    record.Canceller = CancellerOfCode[digital & 3];
    record.DsqlCode = image.GetByte(address + RecDvCode);
    // Twelve bits, the upper eight in the first byte and the lower four in the top half of the
    // second: 0x29 and 0x30 give 0x293.
    record.Nac = image.GetByte(address + RecNac) << 4 | image.GetByte(address + RecNac + 1) >> 4;
    record.Tgid = static_cast<int32_t>(image::ReadBigEndian(image, address + RecTgid, 2));
    record.UnitId = static_cast<int32_t>(image::ReadBigEndian(image, address + RecUnitId, 3));
    record.P25Sql = image.GetByte(address + RecP25) >> 6;
}

void WriteChannelData(const datCh& record, cmcEeprom& image, int address)
{
    const int mode = record.Mode < 0 || record.Mode > MaxMode ? ModeFm : record.Mode;
    const int tone = record.ToneType < 0 || record.ToneType > MaxToneType ? 0 : record.ToneType;
    const int canceller = record.Canceller < 0 || record.Canceller > MaxCanceller ? 0 : record.Canceller;
    // Worked out afresh from the two values; the record's FreqStepClass and OffsetStepClass are
    // ignored, so changing a frequency needs no update of them.
    const StepClasses classes = ComputeStepClasses(record.Freq, record.Offset);

    image::WriteU32(image, address + RecFrequency, record.Freq);
    image::WriteU32(image, address + RecOffset, record.Offset);
    image::WriteU16(image, address + RecCancellerFreq, static_cast<uint16_t>(record.CancellerFreq / 10));
    image.SetByte(address + RecStepCode, static_cast<uint8_t>(StepCodeOf(record.Ts)));
    image.SetByte(address + RecDtcs, static_cast<uint8_t>(record.Dtcs - 1));
    image.SetByte(address + RecCtcss, static_cast<uint8_t>(record.Ctcss - 1));
    image.SetByte(address + RecStepClasses, static_cast<uint8_t>(classes.offset << 4 | classes.frequency));
    image.SetByte(address + RecModeFilter, static_cast<uint8_t>(CodeOfMode(mode) << 4 | (record.Filter & 0x0F)));
    image.SetByte(address + RecFlags, static_cast<uint8_t>((record.Att != 0) << 7 | (record.Vsc != 0) << 6
                                                           | (record.Dup & 3) << 4 | CodeOfTone[tone]));
    // Bits 3 and 4 have no field in the record and are carried over from the image, so the bytes
    // already at address matter. The low six bits of the P25 byte are treated the same way below.
    const uint8_t kept = image.GetByte(address + RecDigital) & 0x18;
    image.SetByte(address + RecDigital, static_cast<uint8_t>((record.DvSql & 3) << 6 | (record.DtcsP & 1) << 5
                                                             | kept | CodeOfCanceller[canceller]));
    image.SetByte(address + RecDvCode, static_cast<uint8_t>(record.DsqlCode));
    image.SetByte(address + RecNac, static_cast<uint8_t>(record.Nac >> 4));
    image.SetByte(address + RecNac + 1, static_cast<uint8_t>((record.Nac & 0x0F) << 4));
    image::WriteBigEndian(image, address + RecTgid, 2, static_cast<uint32_t>(record.Tgid));
    image::WriteBigEndian(image, address + RecUnitId, 3, static_cast<uint32_t>(record.UnitId));
    const uint8_t p25 = image.GetByte(address + RecP25);
    image.SetByte(address + RecP25, static_cast<uint8_t>((p25 & 0x3F) | (record.P25Sql & 3) << 6));
}

void LoadCloneEntry(cmcEeprom& image, int kind, int row, datCh& record)
{
    switch (kind) {
    case KindCloneCh:
        LoadChannel(image, row, record);
        break;
    case KindCloneSkip:
        LoadSkipArea(image, row, record);
        break;
    case KindCloneAutoMode:
        LoadAutoMode(image, row, record);
        break;
    case KindCloneBandDefault:
        LoadBandDefault(image, row, record);
        break;
    default:
        core::RaiseInternalFault("Kind " + std::to_string(kind) + " has no clone image entry to load.");
    }
}

void StoreCloneEntry(const datCh& record, cmcEeprom& image, int kind, int row)
{
    switch (kind) {
    case KindCloneCh:
        StoreChannel(record, image, row);
        break;
    case KindCloneSkip:
        StoreSkipArea(record, image, row);
        break;
    case KindCloneAutoMode:
        StoreAutoMode(record, image, row);
        break;
    // Band defaults (14) end up here as well, since they can only be loaded.
    default:
        core::RaiseInternalFault("Kind " + std::to_string(kind) + " has no clone image entry to store.");
    }
}

} // namespace sheet
