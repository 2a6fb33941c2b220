/*
 * Saves and loads the multi-channel-monitor banks by handing the shared channel list templates the
 * McmBank member of the tables together with McmKind, which bundles the DATA text, the columns and
 * the validators for all banks and for one.
 */
#include "app/memorylists/McmListFile.h"

#include "app/memorylists/ChannelListFile.h"

namespace memorylists {
namespace {

constexpr ChannelListKind McmKind{"Multi CH Monitor", McmColumns, memory::ValidateMcmBanks, memory::ValidateMcmBank};

} // namespace

bool WriteMcmFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return WriteListFile(path, FormatChannelListFile<&memory::cmap_eepPc::McmBank>(tables, McmKind, context), context);
}

bool ReadMcmFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ReadChannelListFile<&memory::cmap_eepPc::McmBank>(tables, path, McmKind, context);
}

bool ExportMcmBankCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    // Export takes McmColumns directly while import gets them through McmKind, so both have to
    // name the same columns for an exported bank to read back.
    return WriteListFile(path, FormatBankCsv(memory::EntryAt(tables.McmBank, bank).Ch, McmColumns(context), context),
                         context);
}

bool ImportMcmBankCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context)
{
    return ImportBankCsv<&memory::cmap_eepPc::McmBank>(tables, path, bank, McmKind, context);
}

} // namespace memorylists
