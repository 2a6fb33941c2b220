/*
 * Ties the memory channel banks to the channel list templates: each function passes the Bank
 * member and, except for the single-bank export, MemChKind, so the row format comes from
 * MemChColumns and the templates rather than from this code.
 */
#include "app/memorylists/MemChListFile.h"

#include "app/memorylists/ChannelListFile.h"

namespace memorylists {
namespace {

constexpr ChannelListKind MemChKind{"Memory CH", MemChColumns, memory::ValidateMemBanks, memory::ValidateMemBank};

} // namespace

bool WriteMemChFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return WriteListFile(path, FormatChannelListFile<&memory::cmap_eepPc::Bank>(tables, MemChKind, context), context);
}

bool ReadMemChFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ReadChannelListFile<&memory::cmap_eepPc::Bank>(tables, path, MemChKind, context);
}

bool ExportMemBankCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    // Only the Ch rows of the bank are handed on, so the bank's own name does not go into the CSV
    // file.
    return WriteListFile(path, FormatBankCsv(memory::EntryAt(tables.Bank, bank).Ch, MemChColumns(context), context),
                         context);
}

bool ImportMemBankCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    return ImportBankCsv<&memory::cmap_eepPc::Bank>(tables, path, bank, MemChKind, context);
}

} // namespace memorylists
