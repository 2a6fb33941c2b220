#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"

#include <filesystem>

namespace memorylists {

// The multi-channel-monitor list file (.mul: the 10 banks of 25 channels)
// and the CSV file of one bank: the memory channel list's format with its
// own DATA, rows numbered 01 to 25 and no sub name, SEL or SKIP columns.
// Writing and reading behave as for the memory channel list (MemChListFile.h).

bool WriteMcmFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ReadMcmFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ExportMcmBankCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context);
bool ImportMcmBankCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context);

} // namespace memorylists
