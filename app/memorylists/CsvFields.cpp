/*
 * Splits rows of separated text into fields, finds fields by column name and quotes texts for
 * writing. SplitCsvRowInto does the splitting: it tries a field that begins with a quote as quoted
 * and falls back to reading it plainly. The header row is split the same way, and FindCsvColumn
 * turns a name into the index that GetCsvField takes. QuoteCsvField is the writing side and must
 * match what the reader accepts.
 */
#include "app/memorylists/CsvFields.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"

#include <algorithm>

namespace memorylists {
namespace {

constexpr char Quote = '"';
constexpr char ListSeparators[] = {',', ';'};

// A quoted field from its opening quote: its text and where the row goes on
// (past the separator), or false when no closing quote ends the field.
bool ReadQuotedField(std::string_view row, std::size_t& position, std::string& field, char separator)
{
    // On failure the field may hold part of the text and position is unchanged, so the caller can
    // read the field again as plain.
    field.clear();
    for (std::size_t i = position + 1; i < row.size(); ++i) {
        if (row[i] != Quote) {
            field += row[i];
        } else if (i + 1 < row.size() && row[i + 1] == Quote) {
            // A doubled quote stands for one; the second is skipped so that it is not taken for
            // the closing quote.
            field += Quote;
            ++i;
        } else if (i + 1 == row.size() || row[i + 1] == separator) {
            // Points at the separator or the row's end, as ReadPlainField leaves it;
            // SplitCsvRowInto steps over the separator.
            position = i + 1;
            return true;
        } else {
            return false;
        }
    }
    return false;
}

// A plain field up to the next separator.
void ReadPlainField(std::string_view row, std::size_t& position, std::string& field, char separator)
{
    const std::size_t end = std::min(core::FindSingleByteChar(row, separator, position), row.size());
    field.assign(row.substr(position, end - position));
    position = end;
}

bool NeedsQuotes(std::string_view text, char separator)
{
    // A quote further inside needs no quoting, as only a leading one changes how the field is
    // read.
    return (!text.empty() && text.front() == Quote) || core::FindSingleByteChar(text, separator) != std::string_view::npos;
}

} // namespace

CsvRow SplitCsvRow(std::string_view row, char separator)
{
    CsvRow fields;
    SplitCsvRowInto(row, separator, fields);
    return fields;
}

void SplitCsvRowInto(std::string_view row, char separator, CsvRow& fields)
{
    std::size_t count = 0;
    std::size_t position = 0;
    for (;;) {
        // Strings left from an earlier row are overwritten before new ones are added.
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        std::size_t end = position;
        // The bounds test comes first because position equals the row's size after a trailing
        // separator: "a," gives "a" and an empty field.
        if (position >= row.size() || row[position] != Quote || !ReadQuotedField(row, end, field, separator)) {
            end = position;
            ReadPlainField(row, end, field, separator);
        }
        if (end >= row.size())
            break;
        position = end + 1;
    }
    // Drops the fields of a longer earlier row.
    fields.resize(count);
}

std::string QuoteCsvField(std::string_view text, char separator)
{
    // With ',' as separator, A,"B" is written "A,""B""".
    if (!NeedsQuotes(text, separator))
        return std::string(text);
    std::string quoted(1, Quote);
    for (char c : text) {
        quoted += c;
        if (c == Quote)
            quoted += Quote;
    }
    quoted += Quote;
    return quoted;
}

CsvField GetCsvField(const CsvRow& row, int column)
{
    // Must precede the cast, which would turn -1 into a huge index and report the column as
    // present.
    if (column < 0)
        return {};
    if (static_cast<std::size_t>(column) >= row.size())
        return {{}, true};
    // The text is a view into the row and ends when the row is split into again.
    return {row[static_cast<std::size_t>(column)], true};
}

int FindCsvColumn(const CsvRow& header, std::string_view name)
{
    const std::string_view wanted = core::TrimmedBlanks(name);
    for (std::size_t i = 0; i < header.size(); ++i)
        if (core::AnsiSameText(core::TrimmedBlanks(header[i]), wanted))
            return static_cast<int>(i);
    return -1;
}

CsvField GetCsvFieldByName(const CsvRow& row, const CsvRow& header, std::string_view name)
{
    return GetCsvField(row, FindCsvColumn(header, name));
}

char DetectListSeparator(std::string_view header, std::string_view keyColumn, char separator)
{
    // Under the wrong separator "No;Name" stays one field, which does not equal the key column
    // "No".
    if (FindCsvColumn(SplitCsvRow(header, separator), keyColumn) >= 0)
        return separator;
    for (char other : ListSeparators)
        if (other != separator && FindCsvColumn(SplitCsvRow(header, other), keyColumn) >= 0)
            return other;
    return 0;
}

} // namespace memorylists
