#pragma once

#include "app/image/cmcEeprom.h"
#include "app/memory/LiveTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace sheet {

// What a channel data record reads and writes: a memory map (the table kinds
// 1 to 6, 11 and 12) or a clone image (kinds 7 to 10 and 14). Not owned.
using ChannelSource = std::variant<std::monostate, memory::cmap_eepPc*, image::cmcEeprom*>;

// The rows of a table kind, and whether the channel edit operations act on
// the kind (every kind with rows but 0 and 6).
struct KindRows {
    int first;
    int last;
    bool editable;
};

// Kinds 0 to 12 and 14 (ChannelKind.h); any other kind is an internal fault.
const KindRows& RowsOfKind(int kind);

// One entry of any channel-like table, independent of the table: a memory or
// monitor channel, a program-scan pair, an auto-mode or skip range, a bank
// name, a P25 ID, or a channel, skip area or auto-mode entry of a clone
// image. A caller points it at a source, loads an entry by kind and row,
// reads or changes the fields and stores it back, into the same entry or
// another table's: every kind reads and writes the same fields, so an entry
// moves between tables and images through it.
//
// The fields are public data; Load and Store convert between them and the
// entry (the clone kinds through the image's codes, CloneChannelCoding.h).
// A row outside its kind's rows, a kind without entries, or a source of the
// wrong sort is an internal fault.
class datCh {
public:
    // Every field zero or empty, in use, kind 0.
    datCh() = default;
    explicit datCh(ChannelSource source);

    void SetSource(ChannelSource source);
    const ChannelSource& Source() const { return source_; }
    int Kind() const { return kind_; }
    int Row() const { return row_; }

    // Clears every field (the source stays), then reads the entry. Kinds 0
    // and 8 (clone bank slots, reached through the image's bank-slot index)
    // only clear.
    void Load(int kind, int row);
    // Writes the fields into the entry; kind 0 stands for the record's own
    // kind. Records the row. Kinds 8 and 14 and a record of kind 0 write
    // nothing.
    void Store(int kind, int row);
    void StoreCurrent();
    // Loads the recorded kind and row again, dropping changes.
    void Reload();
    // Stores, then reloads, so that the fields show what the entry now holds.
    void StoreReload();

    // In use and outside the MAIN receiver's receiving range.
    bool IsOutOfRange() const;
    // In use and above the highest frequency a channel may hold.
    bool HasBadFrequency() const;
    // In use, placed in a bank, and the image's bank-slot index marks its
    // slot as claimed by more than one channel.
    bool HasBankConflict(const image::cmcEeprom& image) const;

    static constexpr uint32_t HighestFrequency = 3299999999u;

    uint8_t Used = 1;
    std::string Name;                           // memory and monitor channel name
    std::array<char, memory::SubNameLength> SubName{}; // also the clone channel's name
    uint32_t Freq = 0;
    int32_t Dup = 0;                            // 0 off, 1 minus, 2 plus
    uint32_t Offset = 0;
    int32_t FreqStepClass = 0;                  // clone coding only, 0..4
    int32_t OffsetStepClass = 0;
    int32_t Mode = 0;                           // 0 LSB, 1 USB, 2 AM, 3 CW, 5 FM, 6 WFM, 7 DV, 8 P25
    int32_t Filter = 0;                         // 0 2.8k, 1 6k, 2 15k, 3 50k, 4 230k
    uint8_t Att = 0;
    int32_t Ts = 0;                             // 0..26, 26 the user step
    uint8_t Sel = 0;
    int32_t Skip = 0;                           // 0 off, 1 SKIP, 2 PSKIP
    int32_t ToneType = 0;                       // 0 off, 1 TSQL, 2 DTCS, 5 TSQL-R, 6 DTCS-R
    int32_t Ctcss = 0;                          // 1..51
    int32_t Dtcs = 0;                           // 1..104
    uint8_t DtcsP = 0;
    int32_t Canceller = 0;                      // 0 off, 1 MSK, 2 TRAIN
    int32_t CancellerFreq = 0;                  // Hz
    int32_t P25Sql = 0;                         // 0 off, 1 NAC, 2 selective
    int32_t Nac = 0;
    int32_t Tgid = 0;
    int32_t UnitId = 0;
    int32_t DvSql = 0;                          // 0 off, 1 DSQL, 2 CSQL
    std::string CallSign;
    int32_t DsqlCode = 0;
    std::string Remark;
    int32_t BankGroup = 0;                      // clone channels: 0..20, 255 none
    int32_t BankCh = 0;                         // place in the bank, 0..99
    uint8_t Vsc = 0;                            // clone channels only

    std::string ScanName;
    uint32_t ScanLow = 0;
    uint32_t ScanHigh = 0;
    int32_t ScanAtt = 0;                        // 0 off, 1 on, 2 unchanged

    std::string AutoName;
    uint32_t AutoLow = 0;
    uint32_t AutoHigh = 0;
    uint32_t AutoOffset = 0;
    int32_t AutoMode = 0;
    int32_t AutoFilter = 0;
    int32_t AutoTs = 0;
    int32_t AutoUserTs = 0;

    std::string SkipName;
    uint32_t SkipLow = 0;
    uint32_t SkipHigh = 0;
    uint8_t SkipEnable = 0;

    std::string BankName;
    uint8_t BankSel = 0;

    int32_t P25Id = 0;
    std::string P25IdName;

private:
    memory::cmap_eepPc& Tables() const;
    image::cmcEeprom& Image() const;
    void ReadEntry();
    void WriteEntry(int kind, int row) const;

    int32_t kind_ = 0;
    int32_t row_ = 0;
    ChannelSource source_;
};

// The name stored with the ID in the live tables' talkgroup list (talkgroup
// true) or unit-ID list; the lowest row in use that holds the ID wins; ""
// when none does.
std::string FindP25IdName(int32_t id, bool talkgroup);

// Any of the image's channels is in use, placed in a bank and not above the
// highest frequency.
bool CloneHasBankedChannel(image::cmcEeprom& image);

} // namespace sheet
