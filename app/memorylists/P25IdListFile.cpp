/*
 * Turns the P25 unit ID and talkgroup lists into one text with a head and two CSV sections, and
 * reads such a file back. FormatP25IdCsvRow and ParseP25IdCsvRow handle a single row in either
 * direction, while the section functions add the header, the separator detection and the range
 * check. Reading collects both lists in local copies, and the tables are changed only after both
 * sections have been accepted; validation of the tables and the report to the user follow.
 */
#include "app/memorylists/P25IdListFile.h"

#include "app/memory/TableText.h"
#include "app/memory/TableValidation.h"
#include "app/memorylists/ColumnVocabularies.h"
#include "app/memorylists/ListFileHead.h"
#include "app/memorylists/cmcLoadFile.h"

#include <cstdio>

namespace memorylists {
namespace {

constexpr std::string_view P25IdData = "P25 ID List";
constexpr std::string_view UnitSection = "[Unit ID]";
constexpr std::string_view TalkgroupSection = "[TGID]";
constexpr std::string_view Headers[] = {"No", "ID", "ID Name"};
// These values index both Headers and the column map, so the two orders have to stay alike.
enum P25IdColumn { IdColNo, IdColId, IdColName };
constexpr std::size_t IdNameLimit = 12;

template <std::size_t Count>
std::string FormatP25IdSection(std::string_view section, const std::array<memory::p25idtable, Count>& entries,
                               const ListFileContext& context)
{
    std::string text(section);
    text += LineEnd;
    text += "CSV";
    text += LineEnd;
    for (std::size_t c = 0; c < std::size(Headers); ++c) {
        if (c > 0)
            text += context.listSeparator;
        text += Headers[c];
    }
    text += LineEnd;
    for (std::size_t i = 0; i < Count; ++i) {
        text += FormatP25IdCsvRow(entries[i], static_cast<int>(i), context);
        text += LineEnd;
    }
    return text;
}

// One list's section read into the list (which starts blank); false when
// the section's header has no "No" column. An entry whose ID is out of
// range is left blank and counted.
template <std::size_t Count>
bool ReadP25IdSection(cmcLoadFile& file, std::string_view section, std::array<memory::p25idtable, Count>& entries,
                      bool talkgroup, const ListFileContext& context, int& blankCount)
{
    // A missing section is no error: entries keeps the blank values the caller put in, and the
    // same goes for a section without a CSV header.
    if (!file.EnterSection(section))
        return true;
    const cmcLoadFile::CsvBlock block = file.SectionCsvBlock();
    if (block.header.empty())
        return true;
    const char separator = DetectListSeparator(block.header, Headers[IdColNo], context.listSeparator);
    if (separator == 0)
        return false;
    const P25IdColumnMap map = MapP25IdCsvColumns(SplitCsvRow(block.header, separator));
    CsvRow fields;
    memory::p25idtable record;
    for (std::string_view row : block.rows) {
        SplitCsvRowInto(row, separator, fields);
        const int index = ParseP25IdCsvRow(fields, map, record, talkgroup);
        if (index == NotFound)
            continue;
        // When a number occurs twice, the later row overwrites the earlier one.
        memory::p25idtable& entry = entries[static_cast<std::size_t>(index)];
        // Only a record in use is checked. A row with a number but no ID is stored as a blank
        // entry and does not raise blankCount.
        if (record.Used && !memory::IsP25IdInRange(record.Id, talkgroup)) {
            entry = talkgroup ? memory::BlankTemplate.P25Tgid[0] : memory::BlankTemplate.P25UnitId[0];
            ++blankCount;
        } else {
            entry = std::move(record);
        }
    }
    return true;
}

} // namespace

std::string FormatP25IdCsvRow(const memory::p25idtable& entry, int index, const ListFileContext& context)
{
    char number[16];
    // Index 0 gives "001" and index 249, the last talkgroup, gives "250".
    std::snprintf(number, sizeof number, "%03d", index + 1);
    std::string row = number;
    row += context.listSeparator;
    // Read back, the lone separator yields an empty ID field, which ParseP25IdCsvRow turns into a
    // blank entry again.
    if (!entry.Used)
        return row;
    row += UnitIdText(entry.Id);
    row += context.listSeparator;
    row += QuoteCsvField(memory::CutToLimit(entry.Name, IdNameLimit), context.listSeparator);
    return row;
}

P25IdColumnMap MapP25IdCsvColumns(const CsvRow& header)
{
    P25IdColumnMap map;
    for (std::size_t c = 0; c < map.size(); ++c)
        map[c] = FindCsvColumn(header, Headers[c]);
    return map;
}

int ParseP25IdCsvRow(const CsvRow& row, const P25IdColumnMap& map, memory::p25idtable& record, bool talkgroup)
{
    // The whole record is replaced, which also restores it after the caller moved the previous
    // row's values out of it.
    record = talkgroup ? memory::BlankTemplate.P25Tgid[0] : memory::BlankTemplate.P25UnitId[0];
    const int32_t count = talkgroup ? memory::P25TalkgroupCount : memory::P25UnitIdCount;
    // File numbers count from 1: "025" becomes 25 and returns index 24, while 101 is ignored for
    // unit IDs and accepted for talkgroups.
    const int32_t number = ParseDecimalOr(GetCsvField(row, map[IdColNo]).text, NotFound);
    if (number < 1 || number > count)
        return NotFound;
    const CsvField id = GetCsvField(row, map[IdColId]);
    // Without an ID the name is ignored too, and the index is still returned so that the row
    // blanks its entry.
    if (!id.present || id.text.empty())
        return number - 1;
    record.Used = 1;
    record.Id = talkgroup ? ParseTgid(id.text) : ParseUnitId(id.text);
    const CsvField name = GetCsvField(row, map[IdColName]);
    if (name.present)
        record.Name = memory::CutToLimit(name.text, IdNameLimit);
    return number - 1;
}

bool WriteP25IdFile(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    const std::string text = BuildListFileHead(context, P25IdData, false) +
                             FormatP25IdSection(UnitSection, tables.P25UnitId, context) +
                             FormatP25IdSection(TalkgroupSection, tables.P25Tgid, context);
    return WriteListFile(path, text, context);
}

bool ReadP25IdFile(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    cmcLoadFile file;
    file.Load(path);
    if (!AcceptListFile(file, context, P25IdData, false))
        return false;
    auto units = memory::BlankTemplate.P25UnitId;
    auto talkgroups = memory::BlankTemplate.P25Tgid;
    int blankCount = 0;
    if (!ReadP25IdSection(file, UnitSection, units, false, context, blankCount) ||
        !ReadP25IdSection(file, TalkgroupSection, talkgroups, true, context, blankCount)) {
        ReportImportResult(context, true, 0, 0);
        return false;
    }
    tables.P25UnitId = std::move(units);
    tables.P25Tgid = std::move(talkgroups);
    // Entries dropped while reading and IDs changed by validation are counted apart, because the
    // report takes them as separate numbers.
    int corrected = 0;
    memory::ValidateP25IdLists(tables, corrected);
    ReportImportResult(context, false, blankCount, corrected);
    return true;
}

} // namespace memorylists
