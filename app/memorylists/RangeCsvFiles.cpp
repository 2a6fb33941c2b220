/*
 * Exports and imports three tables of frequency ranges as CSV through one set of templates. A
 * RangeTable describes each table by a pointer to its member in cmap_eepPc, its extra columns and
 * its validator, and the templates do the rest from that description. Export writes a header and
 * then a row for every entry. Import loads the file, maps header names to positions, parses each
 * row into a scratch record, stores it at the index its number gives, and validates and reports at
 * the end.
 */
#include "app/memorylists/RangeCsvFiles.h"

#include "app/memory/TableValidation.h"
#include "app/memorylists/ColumnVocabularies.h"
#include "app/memorylists/CsvFields.h"
#include "app/memorylists/ListFileHead.h"
#include "app/memorylists/cmcLoadFile.h"

#include <array>
#include <cstdio>
#include <span>
#include <vector>

namespace memorylists {
namespace {

// A column of a range table past the four that every range has ("No",
// "Name", "Frequency Low", "Frequency High"): its header, the text of an
// entry's value, how a text sets it and what an entry gets when the file
// lacks the column (nothing: the blank value stays).
template <typename Entry>
struct RangeColumn {
    std::string_view header;
    // Plain function pointers keep the struct usable in constexpr arrays; a lambda fits only if it
    // captures nothing, so settings such as the decimal separator arrive through the context.
    std::string (*text)(const Entry&, const ListFileContext&);
    void (*parse)(Entry&, std::string_view);
    void (*absent)(Entry&);
};

// A range table: its entries in the tables, its own columns and validation.
template <typename Entry, std::size_t Count>
struct RangeTable {
    // The member pointer picks the same array from the live tables and from BlankTemplate, so an
    // import finds the matching blank entry without naming the table.
    std::array<Entry, Count> memory::cmap_eepPc::*entries;
    std::span<const RangeColumn<Entry>> columns;
    void (*validate)(memory::cmap_eepPc&, memory::ValidationTally&);
};

constexpr std::string_view NoHeader = "No";
constexpr std::string_view CommonHeaders[] = {NoHeader, "Name", "Frequency Low", "Frequency High"};
// The values index CommonHeaders and RangeColumnMap::common. BuildRangeCsvHeader and
// FormatRangeCsvRow rely on the same order, with the number first.
enum CommonColumn { ColNo, ColName, ColLow, ColHigh };

// clang-format off
constexpr RangeColumn<memory::scantable> ProgScanColumns[] = {
    {"ATT", [](const memory::scantable& e, const ListFileContext&) { return ProgScanAttText(e.Att); },
     [](memory::scantable& e, std::string_view t) { e.Att = ParseProgScanAtt(t); }, nullptr},
};

// Enable has no absent handler, so a file without that column leaves the blank template's value in
// the entries it names.
constexpr RangeColumn<memory::skiptable> SkipColumns[] = {
    {"Enable", [](const memory::skiptable& e, const ListFileContext&) { return OnOffText(e.Enable); },
     [](memory::skiptable& e, std::string_view t) { e.Enable = ParseTwoStateByte(t, ParseOnOff); }, nullptr},
};

// Mode is the one column with an absent handler: a missing field sets NotFound instead of leaving
// the blank value. The other four texts depend on the context's decimal separator, while the parse
// functions get no context and so work from the text alone.
constexpr RangeColumn<memory::autotable> AutoModeColumns[] = {
    {"Offset", [](const memory::autotable& e, const ListFileContext& x) { return OffsetText(e.Offset, x.decimalSeparator); },
     [](memory::autotable& e, std::string_view t) { e.Offset = ParseOffset(t); }, nullptr},
    {"Mode", [](const memory::autotable& e, const ListFileContext&) { return ModeText(e.Mode); },
     [](memory::autotable& e, std::string_view t) { e.Mode = ParseMode(t); },
     [](memory::autotable& e) { e.Mode = NotFound; }},
    {"Filter", [](const memory::autotable& e, const ListFileContext& x) { return FilterText(e.Filter, x.decimalSeparator); },
     [](memory::autotable& e, std::string_view t) { e.Filter = ParseFilter(t); }, nullptr},
    {"TS", [](const memory::autotable& e, const ListFileContext& x) { return TuningStepText(e.Ts, x.decimalSeparator); },
     [](memory::autotable& e, std::string_view t) { e.Ts = ParseTuningStep(t); }, nullptr},
    {"User TS", [](const memory::autotable& e, const ListFileContext& x) { return UserStepText(e.UserTs, x.decimalSeparator); },
     [](memory::autotable& e, std::string_view t) { e.UserTs = ParseUserStep(t); }, nullptr},
};
// clang-format on

constexpr RangeTable<memory::scantable, memory::ProgScanCount> ProgScanTable{&memory::cmap_eepPc::Scan, ProgScanColumns,
                                                                             memory::ValidateProgScanTable};
constexpr RangeTable<memory::skiptable, memory::SkipCount> SkipTable{&memory::cmap_eepPc::Skip, SkipColumns,
                                                                     memory::ValidateSkipTable};
constexpr RangeTable<memory::autotable, memory::AutoModeCount> AutoModeTable{&memory::cmap_eepPc::Auto, AutoModeColumns,
                                                                             memory::ValidateAutoModeTable};

// The header's index of the common columns and of the table's own columns
// (in the table's order); -1 where it has none.
struct RangeColumnMap {
    std::array<int, std::size(CommonHeaders)> common;
    // own[c] belongs to table.columns[c]; ParseRangeCsvRow walks both with one index.
    std::vector<int> own;
};

template <typename Entry, std::size_t Count>
RangeColumnMap MapRangeCsvColumns(const RangeTable<Entry, Count>& table, const CsvRow& header)
{
    RangeColumnMap map;
    for (std::size_t c = 0; c < map.common.size(); ++c)
        map.common[c] = FindCsvColumn(header, CommonHeaders[c]);
    for (const RangeColumn<Entry>& column : table.columns)
        map.own.push_back(FindCsvColumn(header, column.header));
    return map;
}

template <typename Entry, std::size_t Count>
std::string BuildRangeCsvHeader(const RangeTable<Entry, Count>& table, char separator)
{
    std::string header(NoHeader);
    for (std::string_view name : std::span(CommonHeaders).subspan(1)) {
        header += separator;
        header += name;
    }
    for (const RangeColumn<Entry>& column : table.columns) {
        header += separator;
        header += column.header;
    }
    return header;
}

template <typename Entry, std::size_t Count>
std::string FormatRangeCsvRow(const RangeTable<Entry, Count>& table, const Entry& entry, int index,
                              const ListFileContext& context)
{
    char number[16];
    // The number is the index itself, with no 1 added: the 100 auto-mode entries run from "00" to
    // "99".
    std::snprintf(number, sizeof number, "%02d", index);
    const char separator = context.listSeparator;
    std::string row = number;
    // An unused entry still fills the header's width. For the auto-mode table that is 4 - 1 + 5 =
    // 8 separators after the number, hence 9 fields, all empty but the first.
    if (!entry.Used)
        return row + std::string(std::size(CommonHeaders) - 1 + table.columns.size(), separator);
    for (const std::string& text : {QuoteCsvField(entry.Name, separator), FormatMHz(entry.FreqLow, context.decimalSeparator),
                                    FormatMHz(entry.FreqHigh, context.decimalSeparator)}) {
        row += separator;
        row += text;
    }
    for (const RangeColumn<Entry>& column : table.columns) {
        row += separator;
        row += column.text(entry, context);
    }
    return row;
}

// The entry index of a row read into a record that starts blank, or
// NotFound for a row to ignore.
template <typename Entry, std::size_t Count>
int ParseRangeCsvRow(const RangeTable<Entry, Count>& table, const CsvRow& row, const RangeColumnMap& map, Entry& record)
{
    // The caller moves the record away after each stored row, so it is built up again from the
    // blank entry here; nothing of the previous row carries over.
    record = (memory::BlankTemplate.*table.entries)[0];
    const int32_t index = ParseDecimalOr(GetCsvField(row, map.common[ColNo]).text, NotFound);
    // Numbers start at 0 here; "50" is ignored for the scan and skip tables and taken for the
    // auto-mode table.
    if (index < 0 || index >= static_cast<int32_t>(Count))
        return NotFound;
    const CsvField low = GetCsvField(row, map.common[ColLow]);
    // An empty low frequency marks an unused entry, as FormatRangeCsvRow writes it. The index is
    // still returned, so the row clears what the table held.
    if (low.present && low.text.empty())
        return index;
    // A missing low field differs from an empty one: the entry is not marked used and its low
    // frequency is 0, yet the remaining fields are still read.
    record.Used = low.present ? 1 : 0;
    record.FreqLow = low.present ? ParseMHz(low.text) : 0;
    const CsvField high = GetCsvField(row, map.common[ColHigh]);
    record.FreqHigh = high.present ? ParseMHz(high.text) : 0;
    const CsvField name = GetCsvField(row, map.common[ColName]);
    if (name.present)
        record.Name = name.text;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const CsvField field = GetCsvField(row, map.own[c]);
        if (field.present)
            table.columns[c].parse(record, field.text);
        else if (table.columns[c].absent != nullptr)
            table.columns[c].absent(record);
    }
    return index;
}

template <typename Entry, std::size_t Count>
bool ExportRangeCsv(const RangeTable<Entry, Count>& table, const memory::cmap_eepPc& tables,
                    const std::filesystem::path& path, const ListFileContext& context)
{
    std::string text = BuildRangeCsvHeader(table, context.listSeparator);
    text += LineEnd;
    const auto& entries = tables.*table.entries;
    // Unused entries get a row as well, so importing the file later replaces the whole table,
    // blanks included.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += FormatRangeCsvRow(table, entries[i], static_cast<int>(i), context);
        text += LineEnd;
    }
    return WriteListFile(path, text, context);
}

template <typename Entry, std::size_t Count>
bool ImportRangeCsv(const RangeTable<Entry, Count>& table, memory::cmap_eepPc& tables,
                    const std::filesystem::path& path, const ListFileContext& context)
{
    cmcLoadFile file;
    const char separator = LoadCsvFile(file, path, NoHeader, context);
    // LoadCsvFile has already told the user when it returns 0. Past this point nothing refuses the
    // file, so the rows can go straight into the live tables without a copy.
    if (separator == 0)
        return false;
    const cmcLoadFile::CsvBlock block = file.WholeFileCsvBlock();
    const RangeColumnMap map = MapRangeCsvColumns(table, SplitCsvRow(block.header, separator));
    CsvRow fields;
    Entry record;
    for (std::string_view row : block.rows) {
        SplitCsvRowInto(row, separator, fields);
        const int index = ParseRangeCsvRow(table, fields, map, record);
        // Entries no row names are not written here, and of two rows with one number the later one
        // stands.
        if (index != NotFound)
            (tables.*table.entries)[static_cast<std::size_t>(index)] = std::move(record);
    }
    memory::ValidationTally tally;
    table.validate(tables, tally);
    ReportImportResult(context, false, tally.blank, tally.corrected);
    return true;
}

} // namespace

// The functions from here on only choose a RangeTable; entry type and count are deduced from it.
bool ExportProgScanCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                       const ListFileContext& context)
{
    return ExportRangeCsv(ProgScanTable, tables, path, context);
}

bool ExportSkipCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ExportRangeCsv(SkipTable, tables, path, context);
}

bool ExportAutoModeCsv(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                       const ListFileContext& context)
{
    return ExportRangeCsv(AutoModeTable, tables, path, context);
}

bool ImportProgScanCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ImportRangeCsv(ProgScanTable, tables, path, context);
}

bool ImportSkipCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ImportRangeCsv(SkipTable, tables, path, context);
}

bool ImportAutoModeCsv(memory::cmap_eepPc& tables, const std::filesystem::path& path, const ListFileContext& context)
{
    return ImportRangeCsv(AutoModeTable, tables, path, context);
}

} // namespace memorylists
