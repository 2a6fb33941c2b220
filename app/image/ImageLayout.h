#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace image {

// The byte layout of a memory image. It is the receiver's own format and the
// clone file's, so every offset and width here is fixed. Multi-byte values
// are little-endian unless a field says big-endian.

inline constexpr int ModelSingle = 0;   // the single-receiver model
inline constexpr int ModelDual = 1;     // the dual-receiver model

// Every image the editor holds: the receiver part of its model, zeros up to
// BankSlotIndex, and the bank-slot index, which stays on the PC (no range
// list reaches it).
inline constexpr int ImageSize = 69736;
inline constexpr int ReceiverPartSingle = 41504;
inline constexpr int ReceiverPartDual = 50496;

// The receiver part's size; a model other than the two is an internal fault.
int ReceiverPartSize(int model);

// The two codes that name the receiver family in clone files and transfers.
inline constexpr int32_t ModelCode1 = 0x3746;
int32_t ModelCode2(int model);

namespace layout {

// Header.
inline constexpr int FormatId = 0;
inline constexpr std::string_view FormatIdentifier = "ZarnCloneFormat3";
inline constexpr int FormatVersion = 16;      // 1; an image with 2 or more is refused
inline constexpr int ModelFlag = 17;          // ModelSingle or ModelDual
inline constexpr int VersionStamp = 18;       // 4 BCD bytes of the clone version
inline constexpr int VersionStampLength = 4;
inline constexpr int Comment = 32;
inline constexpr int CommentLength = 16;
inline constexpr int HeaderFill = 48;         // 48 bytes without meaning, 0xFF by default
inline constexpr int HeaderFillLength = 48;

// Auto-mode entries: +0 u32 lower edge (0 = not in use), +4 u32 upper
// edge, +8 mode code, +9 tuning-step index, +10 filter, +11 u32 offset,
// +15 u32 user step.
inline constexpr int AutoModeTable = 96;
inline constexpr int AutoModeEntrySize = 19;
inline constexpr int AutoModeCount = 100;

// Skip areas: +0 in use, +1 u32 lower edge, +5 u32 upper edge, +9 enabled.
inline constexpr int SkipTable = 2016;
inline constexpr int SkipEntrySize = 10;
inline constexpr int SkipCount = 50;

// Channel rows: 0..999 memory channels, 1000..1099 the program-scan edges
// (row 1000 + 2k the lower, 1001 + 2k the upper edge of pair k).
inline constexpr int ChannelRecords = 2528;
inline constexpr int ChannelRecordSize = 32;
inline constexpr int ChannelRowCount = 1100;

// Fields of a channel record; the first 26 bytes are also one half of a band
// record.
inline constexpr int RecFrequency = 0;        // u32
inline constexpr int RecOffset = 4;           // u32
inline constexpr int RecCancellerFreq = 8;    // u16, Hz / 10
inline constexpr int RecStepCode = 10;
inline constexpr int RecDtcs = 11;            // code index - 1
inline constexpr int RecCtcss = 12;           // tone index - 1
inline constexpr int RecStepClasses = 13;     // low nibble frequency, high nibble offset
inline constexpr int RecModeFilter = 14;      // high nibble mode code, low nibble filter
inline constexpr int RecFlags = 15;           // bit 7 ATT, bit 6 VSC, bits 4-5 duplex, bits 0-3 tone code
inline constexpr int RecDigital = 16;         // bits 6-7 DV squelch, bit 5 polarity, bit 2 spare, bits 0-1 canceller
inline constexpr int RecDvCode = 17;
inline constexpr int RecNac = 18;             // 12 bits over two bytes
inline constexpr int RecTgid = 20;            // u16 big-endian
inline constexpr int RecUnitId = 22;          // 24 bits big-endian
inline constexpr int RecP25 = 25;             // bits 6-7 P25 squelch
inline constexpr int RecName = 26;
inline constexpr int ChannelDataSize = 26;
inline constexpr int ChannelNameLength = 6;

// One bit per row, bit (row mod 8) of byte row / 8.
inline constexpr int EmptyBitmap = 37728;     // set: the row is not in use
inline constexpr int SkipBitmap = 37866;
inline constexpr int PskipBitmap = 38004;

// Two bytes per row: bank group (0..20, NoBankGroup none), channel in bank.
inline constexpr int BankAssignment = 38142;
inline constexpr int BankGroupCount = 21;
inline constexpr int ChannelsPerBankGroup = 100;
inline constexpr int NoBankGroup = 255;

// The letters of the bank groups 0..20, shown in three groups of seven
// ("ABCDEFG", "HJKLMNO", "PQRTUWY").
inline constexpr std::string_view BankGroupLetters = "ABCDEFGHJKLMNOPQRTUWY";
inline constexpr int BankLettersPerGroup = 7;
inline constexpr int BankLetterGroupCount = BankGroupCount / BankLettersPerGroup;

constexpr std::string_view BankLetterGroup(int group)
{
    return BankGroupLetters.substr(static_cast<std::size_t>(group * BankLettersPerGroup), BankLettersPerGroup);
}

// Twelve bands of 52 bytes: the channel data for MAIN, then for SUB.
inline constexpr int BandRecords = 40352;
inline constexpr int BandRecordSize = 52;
inline constexpr int BandRecordCount = 12;
inline constexpr int BandRecordsEnd = BandRecords + BandRecordSize * BandRecordCount;

// Settings of the receivers (MAIN, then SUB), then the common settings
// block at 41248..41385, whose bytes are addressed by their absolute offsets.
inline constexpr int ReceiverBlocks = 40992;
inline constexpr int ReceiverBlockSize = 128;
inline constexpr int WeatherChannel = 36;     // within a receiver block

// In the common settings block, for each receiver (MAIN, SUB): the bank link
// switch, and after it the bank-scan selection, one byte per bank group.
inline constexpr std::array<int, 2> BankLink = {41262, 41314};
inline constexpr std::array<int, 2> BankScanSelect = {41263, 41315};

// Dual-receiver model only.
inline constexpr int CallSigns = 41504;       // 8 bytes per channel row
inline constexpr int CallSignLength = 8;
inline constexpr int FixedArea = 50304;       // its first 8 bytes: the band records' call sign
inline constexpr int FixedAreaSize = 192;

// PC side: 21 banks x 100 slots of u16, the channel row in the slot.
inline constexpr int BankSlotIndex = 0x10000;
inline constexpr int BankSlotCount = BankGroupCount * ChannelsPerBankGroup;
inline constexpr uint16_t SlotEmpty = 0xFFFF;
inline constexpr uint16_t SlotClaimedTwice = 0xFFFE;

constexpr int ChannelRecordAt(int row)
{
    return ChannelRecords + ChannelRecordSize * row;
}

constexpr int BandRecordAt(int band, int rx)
{
    return BandRecords + BandRecordSize * band + ChannelDataSize * rx;
}

constexpr int ReceiverBlockAt(int rx)
{
    return ReceiverBlocks + ReceiverBlockSize * rx;
}

} // namespace layout
} // namespace image
