#pragma once

#include "app/memory/LiveTables.h"
#include "app/memory/TableValidation.h"
#include "app/memorylists/CsvFields.h"
#include "app/memorylists/ListFileContext.h"
#include "app/memorylists/ListFileHead.h"
#include "app/memorylists/cmcLoadFile.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace memorylists {

// The channel rows shared by the memory channel list (.mch) and the
// multi-channel-monitor list (.mul) and their bank CSV files: one row per
// channel, the columns in a fixed order, the optional ones by flags.

enum ChannelColumn {
    ColChNo, ColName, ColSubName, ColFrequency, ColDup, ColOffset, ColMode, ColFilter, ColAtt, ColTs, ColSel,
    ColSkip, ColTone, ColTsqlFrequency, ColDtcsCode, ColDtcsPolarity, ColCanceller, ColCancellerFrequency,
    ColDvSql, ColDvCallSign, ColDvCsqlCode, ColP25Sql, ColP25Nac, ColP25Tgid, ColP25UnitId, ColRemark,
    ChannelColumnCount
};
using ChannelColumnMap = std::array<int, ChannelColumnCount>;

// Which columns a file has and how its rows are numbered.
struct ChannelColumns {
    int channelOffset = 0;          // the row number of channel 0
    int lastChannel = memory::MemChPerBank - 1;
    bool subName = true;
    bool selSkip = true;
    bool canceller = false;
    bool dv = false;
    bool p25 = false;
    // Taken from the header on reading: the file has a "Canceller" column.
    bool headerHasCanceller = false;
};

// The memory channel rows (00..99, every column) and the monitor rows (01..25,
// no sub name, SEL or SKIP), the optional columns as the program allows.
ChannelColumns MemChColumns(const ListFileContext& context);
ChannelColumns McmColumns(const ListFileContext& context);

// The header texts of the columns that are on, joined with the separator.
std::string BuildMemChCsvHeader(const ChannelColumns& columns, char separator);
// The row of a channel: its number, then the value of each further column
// that is on (all empty for a channel not in use).
std::string FormatMemChCsvRow(const memory::memchtable& channel, int index, const ChannelColumns& columns,
                              const ListFileContext& context);
// The header's index of each column, -1 where it has none.
ChannelColumnMap MapMemChCsvColumns(const CsvRow& header);
// A row read into a record that starts blank: the channel index, or
// NotFound for a row to ignore (no number, or one outside the bank).
// Values are raw; validation brings them into range. ATT, SEL and DTCS
// polarity that are neither of their two names read as a value validation
// sets off and counts.
int ParseMemChCsvRow(const CsvRow& row, const ChannelColumnMap& map, const ChannelColumns& columns,
                     memory::memchtable& record);

// The column the channel rows are numbered in.
inline constexpr std::string_view ChannelNumberColumn = "CH No";

// The CSV block's rows, split at the separator, stored into the bank's
// channels (a later row of the same number wins).
void StoreChannelRows(const cmcLoadFile::CsvBlock& block, char separator, std::span<memory::memchtable> channels,
                      ChannelColumns columns);

// One bank's block of a list file, and the header with the rows of a bank
// CSV file.
std::string FormatBankSection(int bank, const std::string& name, int32_t activeCh,
                              std::span<const memory::memchtable> channels, const ChannelColumns& columns,
                              const ListFileContext& context);
std::string FormatBankCsv(std::span<const memory::memchtable> channels, const ChannelColumns& columns,
                          const ListFileContext& context);

// One bank's section of a list file, found as "[BANKn]" or "[BANK0n]":
// false when the file has none; else its name, active channel and rows are
// read, and bad is set when its header has no channel-number column.
template <typename Bank>
bool ReadBankSection(cmcLoadFile& file, int bank, Bank& target, const ChannelColumns& columns,
                     const ListFileContext& context, bool& bad);
bool FindBankSection(cmcLoadFile& file, int bank);
void ReadBankHeader(cmcLoadFile& file, std::string& name, int32_t& activeCh);

// What tells the two list kinds apart.
struct ChannelListKind {
    std::string_view data;                                       // the head's DATA
    ChannelColumns (*columns)(const ListFileContext&);
    void (*validateBanks)(memory::cmap_eepPc&, memory::ValidationTally&);
    void (*validateBank)(memory::cmap_eepPc&, int, memory::ValidationTally&);
};

std::string BuildChannelListFileHead(const ListFileContext& context, std::string_view data);

template <auto Banks>
std::string FormatChannelListFile(const memory::cmap_eepPc& tables, const ChannelListKind& kind,
                                  const ListFileContext& context)
{
    const ChannelColumns columns = kind.columns(context);
    std::string text = BuildChannelListFileHead(context, kind.data);
    const auto& banks = tables.*Banks;
    for (std::size_t b = 0; b < banks.size(); ++b)
        text += FormatBankSection(static_cast<int>(b), banks[b].Name, banks[b].ActiveCh, banks[b].Ch, columns, context);
    return text;
}

// Reads a whole list file into the banks. A file that cannot be read, has
// no head of this kind or a bank whose header has no channel-number column
// is refused with a message and leaves the tables as they were; otherwise
// every bank is replaced (a bank the file lacks becomes blank), validated,
// and what validation changed is reported.
template <auto Banks>
bool ReadChannelListFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ChannelListKind& kind,
                         const ListFileContext& context)
{
    cmcLoadFile file;
    file.Load(path);
    if (!AcceptListFile(file, context, kind.data, true))
        return false;
    const ChannelColumns columns = kind.columns(context);
    auto banks = memory::BlankTemplate.*Banks;
    for (std::size_t b = 0; b < banks.size(); ++b) {
        bool bad = false;
        ReadBankSection(file, static_cast<int>(b), banks[b], columns, context, bad);
        if (bad) {
            ReportImportResult(context, true, 0, 0);
            return false;
        }
    }
    tables.*Banks = std::move(banks);
    memory::ValidationTally tally;
    kind.validateBanks(tables, tally);
    ReportImportResult(context, false, tally.blank, tally.corrected);
    return true;
}

// A bank CSV file read into one bank: the channels its rows name are
// replaced, the bank validated and the changes reported. A file that cannot
// be read or has no channel-number column is refused with a message and
// changes nothing.
template <auto Banks>
bool ImportBankCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank, const ChannelListKind& kind,
                   const ListFileContext& context)
{
    cmcLoadFile file;
    const char separator = LoadCsvFile(file, path, ChannelNumberColumn, context);
    if (separator == 0)
        return false;
    StoreChannelRows(file.WholeFileCsvBlock(), separator, memory::EntryAt(tables.*Banks, bank).Ch,
                     kind.columns(context));
    memory::ValidationTally tally;
    kind.validateBank(tables, bank, tally);
    ReportImportResult(context, false, tally.blank, tally.corrected);
    return true;
}

template <typename Bank>
bool ReadBankSection(cmcLoadFile& file, int bank, Bank& target, const ChannelColumns& columns,
                     const ListFileContext& context, bool& bad)
{
    if (!FindBankSection(file, bank))
        return false;
    ReadBankHeader(file, target.Name, target.ActiveCh);
    const cmcLoadFile::CsvBlock block = file.SectionCsvBlock();
    if (block.header.empty())
        return true;
    const char separator = DetectListSeparator(block.header, ChannelNumberColumn, context.listSeparator);
    bad = separator == 0;
    if (!bad)
        StoreChannelRows(block, separator, target.Ch, columns);
    return true;
}

} // namespace memorylists
