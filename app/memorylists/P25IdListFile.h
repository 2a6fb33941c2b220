#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/CsvFields.h"
#include "app/memorylists/ListFileContext.h"

#include <array>
#include <filesystem>
#include <string>

namespace memorylists {

// The P25 ID list file (.pid): the 100 unit IDs and the 250 talkgroup IDs
// with their names of at most 12 bytes, in the sections "[Unit ID]" and
// "[TGID]". The writer replaces the file as a whole and reports a failure.
// The reader refuses, with a message and without touching the lists, a file
// it cannot read or take (no P25 ID list head, or a section whose header has
// no "No" column); otherwise it replaces both lists (a list whose section is
// missing becomes blank). An entry whose ID is unreadable or out of range
// is left blank and reported as read as blank; other corrected IDs are
// reported as changed.

bool WriteP25IdFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                    const ListFileContext& context);
bool ReadP25IdFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context);

// The row of entry index: its number from 001, the ID and the name; an
// entry not in use gives the number and one separator.
std::string FormatP25IdCsvRow(const memory::p25idtable& entry, int index, const ListFileContext& context);

// The header's index of "No", "ID" and "ID Name" (-1 where absent).
using P25IdColumnMap = std::array<int, 3>;
P25IdColumnMap MapP25IdCsvColumns(const CsvRow& header);

// A row read into a record that starts blank: the entry index, or NotFound
// for a row to ignore (no number, or one outside the list).
int ParseP25IdCsvRow(const CsvRow& row, const P25IdColumnMap& map, memory::p25idtable& record, bool talkgroup);

} // namespace memorylists
