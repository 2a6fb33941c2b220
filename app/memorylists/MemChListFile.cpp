#include "app/memorylists/MemChListFile.h"

#include "app/memorylists/ChannelListFile.h"

namespace memory {
namespace {

constexpr ChannelListKind MemChKind{"Memory CH", MemChColumns, ValidateMemBanks, ValidateMemBank};

} // namespace

bool WriteMemChFile(const cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return WriteListFile(path, FormatChannelListFile<&cmap_eepPc::Bank>(tables, MemChKind, context), context);
}

bool ReadMemChFile(cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ReadChannelListFile<&cmap_eepPc::Bank>(tables, path, MemChKind, context);
}

bool ExportMemBankCsv(const cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    return WriteListFile(path, FormatBankCsv(EntryAt(tables.Bank, bank).Ch, MemChColumns(context), context), context);
}

bool ImportMemBankCsv(cmap_eepPc& tables, const std::filesystem::path& path, int bank, const ListFileContext& context)
{
    return ImportBankCsv<&cmap_eepPc::Bank>(tables, path, bank, MemChKind, context);
}

} // namespace memory
