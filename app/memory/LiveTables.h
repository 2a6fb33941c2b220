#pragma once

// STABLE INTERFACE. The records, sizes and names below are what the
// receiver logic, the sheets, the list files and the clone conversion build
// on; change them only together with every user.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace memory {

// The lists the user edits on the PC side, held in one fixed-size map. Texts
// are 8-bit text in the ANSI code page; frequencies, offsets and steps are
// in Hz. The map holds no invariants of its own: validation (TableValidation.h)
// brings a record read from a file or a clone image into range.

inline constexpr int MemBankCount = 26;
inline constexpr int MemChPerBank = 100;
inline constexpr int MemChCount = MemBankCount * MemChPerBank;     // flat 0..2599
inline constexpr int McmBankCount = 10;
inline constexpr int McmChPerBank = 25;
inline constexpr int McmChCount = McmBankCount * McmChPerBank;     // flat 0..249
inline constexpr int ProgScanCount = 50;
inline constexpr int SkipCount = 50;
inline constexpr int AutoModeCount = 100;
inline constexpr int P25UnitIdCount = 100;
inline constexpr int P25TalkgroupCount = 250;

inline constexpr int SubNameLength = 6;
inline constexpr int CallSignLength = 8;

// The canceller of a channel (memchtable::Canceller).
inline constexpr int32_t ChannelCancellerOff = 0;
inline constexpr int32_t ChannelCancellerMsk = 1;
inline constexpr int32_t ChannelCancellerTrain = 2;

// Modes: LSB 0, USB 1, AM 2, CW 3, FM 5, WFM 6, DV 7, P25 8 (4 names none).
// Filters: 2.8k 0, 6k 1, 15k 2, 50k 3, 230k 4 (5 names none).

// One memory or multi-channel-monitor channel.
struct memchtable {
    uint8_t Used{};                          // 1 in use, 0 empty
    std::string Name;                        // at most 64 bytes once validated
    std::array<char, SubNameLength> SubName{};  // blank-padded, no terminator
    uint32_t Freq{};
    int32_t Dup{};                           // 0 simplex, 1 minus, 2 plus
    uint32_t Offset{};                       // duplex offset
    int32_t Mode{};
    int32_t Filter{};
    uint8_t Att{};
    int32_t Ts{};                            // tuning-step index 0..26, 26 the user step
    uint8_t Sel{};                           // select mark
    int32_t Skip{};                          // 0 off, 1 skip, 2 program skip
    int32_t ToneType{};                      // 0 off, 1 TSQL, 2 DTCS, 5 TSQL-R, 6 DTCS-R
    int32_t Ctcss{};                         // tone number 1..51
    int32_t Dtcs{};                          // code number 1..104
    uint8_t DtcsP{};                         // 0 normal, 1 reverse
    int32_t Canceller{};                     // 0 off, 1 MSK, 2 TRAIN
    int32_t CancellerFreq{};                 // 300..3000
    uint8_t Reserved1{};                     // copied with the record, never read or filed
    int32_t P25Sql{};                        // 0 off, 1 NAC, 2 selective
    int32_t Nac{};                           // 0..0xFFF
    int32_t Tgid{};                          // 0..65535
    int32_t UnitId{};                        // 1..9999999
    uint8_t Reserved2{};                     // copied with the record, never read or filed
    int32_t DvSql{};                         // 0 off, 1 DSQL, 2 CSQL
    std::string CallSign;                    // 8 characters, blank-padded
    int32_t DsqlCode{};                      // CSQL code 0..99
    std::string Remark;                      // at most 64 bytes once validated

    bool operator==(const memchtable&) const = default;
};

struct banktable {
    std::string Name;                        // at most 64 bytes once validated
    int32_t ActiveCh{};                      // 0..99
    std::array<memchtable, MemChPerBank> Ch;

    bool operator==(const banktable&) const = default;
};

struct mcmbanktable {
    std::string Name;                        // at most 64 bytes once validated
    int32_t ActiveCh{};                      // 0..24
    std::array<memchtable, McmChPerBank> Ch;

    bool operator==(const mcmbanktable&) const = default;
};

// A program-scan range; the low edge need not be below the high one.
struct scantable {
    uint8_t Used{};
    std::string Name;                        // at most 32 bytes once validated
    uint32_t FreqLow{};
    uint32_t FreqHigh{};
    int32_t Att{};                           // 0 off, 1 on, 2 unchanged ("-")

    bool operator==(const scantable&) const = default;
};

struct skiptable {
    uint8_t Used{};
    std::string Name;                        // at most 32 bytes once validated
    uint32_t FreqLow{};
    uint32_t FreqHigh{};
    uint8_t Enable{};

    bool operator==(const skiptable&) const = default;
};

struct autotable {
    uint8_t Used{};
    std::string Name;                        // at most 32 bytes once validated
    uint32_t FreqLow{};
    uint32_t FreqHigh{};
    int32_t Mode{};
    int32_t Ts{};
    int32_t Filter{};
    uint32_t Offset{};
    int32_t UserTs{};                        // 1..9999999

    bool operator==(const autotable&) const = default;
};

// A P25 unit ID or talkgroup ID with its name.
struct p25idtable {
    uint8_t Used{};
    int32_t Id{};
    std::string Name;                        // at most 12 bytes (the reader cuts it)

    bool operator==(const p25idtable&) const = default;
};

// All PC-side tables.
struct cmap_eepPc {
    std::array<banktable, MemBankCount> Bank;
    std::array<scantable, ProgScanCount> Scan;
    std::array<autotable, AutoModeCount> Auto;
    std::array<skiptable, SkipCount> Skip;
    std::array<mcmbanktable, McmBankCount> McmBank;
    std::array<p25idtable, P25UnitIdCount> P25UnitId;
    std::array<p25idtable, P25TalkgroupCount> P25Tgid;
};

// The user's current tables: what the editors show and change, the list
// files fill and the conversion reads and writes. Starts empty (all zero).
extern cmap_eepPc LiveTables;

// The blank entries, filled once when the memory editor is created and
// never changed afterwards: every reset copies from it, and validation takes
// the first entry of each table as that table's default record.
extern cmap_eepPc BlankTemplate;

[[noreturn]] void RaiseTableIndexFault(int index, int count);

// Entry index of a table or bank array; an index outside it is an internal
// fault.
template <typename Entries>
auto& EntryAt(Entries& entries, int index)
{
    const int count = static_cast<int>(entries.size());
    if (index < 0 || index >= count)
        RaiseTableIndexFault(index, count);
    return entries[static_cast<std::size_t>(index)];
}

// Flat channel numbers: memory channels bank * 100 + channel (0..2599),
// monitor channels bank * 25 + channel (0..249). A number outside its range
// is an internal fault.
memchtable& MemChannel(cmap_eepPc& tables, int flat);
const memchtable& MemChannel(const cmap_eepPc& tables, int flat);
memchtable& McmChannel(cmap_eepPc& tables, int flat);
const memchtable& McmChannel(const cmap_eepPc& tables, int flat);

// Every record of the map back to zero and empty texts.
void ClearTables(cmap_eepPc& tables);

} // namespace memory
