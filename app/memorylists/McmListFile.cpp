#include "app/memorylists/McmListFile.h"

#include "app/memorylists/ChannelListFile.h"

namespace memory {
namespace {

constexpr ChannelListKind McmKind{"Multi CH Monitor", McmColumns, ValidateMcmBanks, ValidateMcmBank};

} // namespace

bool WriteMcmFile(const cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return WriteListFile(path, FormatChannelListFile<&cmap_eepPc::McmBank>(tables, McmKind, context), context);
}

bool ReadMcmFile(cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ReadChannelListFile<&cmap_eepPc::McmBank>(tables, path, McmKind, context);
}

bool ExportMcmBankCsv(const cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    return WriteListFile(path, FormatBankCsv(EntryAt(tables.McmBank, bank).Ch, McmColumns(context), context), context);
}

bool ImportMcmBankCsv(cmap_eepPc& tables, const std::filesystem::path& path, int bank, const ListFileContext& context)
{
    return ImportBankCsv<&cmap_eepPc::McmBank>(tables, path, bank, McmKind, context);
}

} // namespace memory
