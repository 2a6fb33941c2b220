#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"

#include <filesystem>

namespace memorylists {

// The memory channel list file (.mch: the 26 banks) and the CSV file of one
// bank. Writers replace the file as a whole and report a failure; readers
// refuse, with a message and without touching the tables, a file they cannot
// read or take, and report what validation changed in what they read.

bool WriteMemChFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                    const ListFileContext& context);
// Replaces every bank; a bank the file lacks becomes blank.
bool ReadMemChFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);
bool ExportMemBankCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context);
// Replaces the channels of the bank that the file's rows name.
bool ImportMemBankCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, int bank,
                      const ListFileContext& context);

} // namespace memorylists
