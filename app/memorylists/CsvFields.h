#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace memorylists {

// The fields of the list files' CSV rows, split at the list separator
// (double-byte aware: a separator byte that ends a double-byte character
// does not split). Free texts (names, remarks) that hold the separator or
// begin with a double quote are written quoted, with inner quotes doubled,
// so that they read back as they were; every other field stays unquoted as
// before. On reading, a field is taken as quoted only when it begins with a
// quote and its closing quote ends the field; any other field is read as it
// stands.

using CsvRow = std::vector<std::string>;

CsvRow SplitCsvRow(std::string_view row, char separator);
// The same into fields, reusing their storage: for reading row after row.
void SplitCsvRowInto(std::string_view row, char separator, CsvRow& fields);
// The text as one field of a row.
std::string QuoteCsvField(std::string_view text, char separator);

// A field of a row: an absent column (index -1) gives "" and not present; a
// row shorter than the header gives "" present.
struct CsvField {
    std::string_view text;
    bool present = false;
};
CsvField GetCsvField(const CsvRow& row, int column);

// The index of the first header field that equals the name (both trimmed,
// case ignored); -1 when none does.
int FindCsvColumn(const CsvRow& header, std::string_view name);
// The same looked up in the header on each call.
CsvField GetCsvFieldByName(const CsvRow& row, const CsvRow& header, std::string_view name);

// The list separator a header row was written with: the locale's when the
// header names the key column under it, else the other one ("," and ";")
// when it does so, else 0: a header without the key column.
char DetectListSeparator(std::string_view header, std::string_view keyColumn, char separator);

} // namespace memorylists
