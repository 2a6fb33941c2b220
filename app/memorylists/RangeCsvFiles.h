#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"

#include <filesystem>

namespace memorylists {

// The CSV files of the program-scan ranges (50), the skip ranges (50) and
// the auto-mode ranges (100): a header row, then one row per entry
// numbered from 00. Export replaces the file as a whole and reports a
// failure. Import finds the columns by their header names (in any order,
// extra ones ignored), replaces the entries its rows name, validates the
// table and reports what validation changed; a file it cannot read or
// whose header has no "No" column is refused with a message and changes
// nothing.

bool ExportProgScanCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                       const ListFileContext& context);
bool ExportSkipCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ExportAutoModeCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                       const ListFileContext& context);

bool ImportProgScanCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ImportSkipCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ImportAutoModeCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);

} // namespace memorylists
