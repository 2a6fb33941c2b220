/*
 * Writes call records as CSV text from one column table per record type. The header and the lines
 * walk the same table, which pairs each heading with a pointer to its record field, so the two
 * cannot drift apart. An export is the header plus a fixed number of lines, built by the same
 * templates that serve a single header or line, so text gathered line by line has the same layout.
 */
#include "app/digital/CallRecordCsv.h"

#include <span>

namespace digital {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <typename Record>
struct CsvColumn {
    std::string_view header;
    std::string Record::*field;
};

using DvRecord = dst_VRig_ReceiveCallSign;
using P25Record = dst_VRig_ReceiveCallSign_P25;

// clang-format off
constexpr CsvColumn<DvRecord> kDvCsvColumns[] = {
    {"Frequency", &DvRecord::Frequency}, {"Mode", &DvRecord::Mode},
    {"Caller", &DvRecord::Caller},       {"/", &DvRecord::CallerSuffix},
    {"Called", &DvRecord::Called},       {"Rx RPT1", &DvRecord::RxRpt1},
    {"Rx RPT2", &DvRecord::RxRpt2},      {"Status", &DvRecord::Status},
    {"Received date", &DvRecord::ReceivedDate}, {"BK", &DvRecord::Bk},
    {"EMR", &DvRecord::Emr},
};
// clang-format on

// clang-format off
constexpr CsvColumn<P25Record> kP25CsvColumns[] = {
    {"Frequency", &P25Record::Frequency},  {"Mode", &P25Record::Mode},
    {"Call Type", &P25Record::CallType},   {"Unit ID", &P25Record::UnitId},
    {"Unit ID Name", &P25Record::UnitName}, {"TGID", &P25Record::Tgid},
    {"TGID Name", &P25Record::TgidName},   {"Received date", &P25Record::ReceivedDate},
    {"EMR", &P25Record::Emr},
};
// clang-format on

template <typename Record, std::size_t N>
std::string Header(const CsvColumn<Record> (&columns)[N], char separator)
{
    std::string line;
    for (const CsvColumn<Record>& column : columns) {
        // Works as a first-column test only while the first heading is not empty.
        if (!line.empty())
            line += separator;
        line += CsvField(column.header, separator);
    }
    return line + std::string(kLineEnd);
}

template <typename Record, std::size_t N>
std::string Line(const Record& call, const CsvColumn<Record> (&columns)[N], char separator)
{
    std::string line;
    for (std::size_t i = 0; i < N; ++i) {
        // Tests the index, not whether the line is empty: an empty Frequency still needs its
        // separator, or the later fields would move one column left.
        if (i > 0)
            line += separator;
        line += CsvField(call.*columns[i].field, separator);
    }
    return line + std::string(kLineEnd);
}

template <typename Record, std::size_t N>
std::string Export(std::span<const Record> calls, const CsvColumn<Record> (&columns)[N], char separator)
{
    std::string text = Header(columns, separator);
    // The span must hold at least VRigShownCount records, as first is undefined on a shorter one.
    // Entries beyond that count are left out.
    for (const Record& call : calls.first(VRigShownCount))
        text += Line(call, columns, separator);
    return text;
}

} // namespace

std::string CsvField(std::string_view text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // The text a"b becomes "a""b".
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string DvCsvHeader(char separator)
{
    return Header(kDvCsvColumns, separator);
}

std::string DvCsvLine(const dst_VRig_ReceiveCallSign& call, char separator)
{
    return Line(call, kDvCsvColumns, separator);
}

std::string P25CsvHeader(char separator)
{
    return Header(kP25CsvColumns, separator);
}

// Nine fields, as the P25 table has no Status column although the P25 grid row carries one.
std::string P25CsvLine(const dst_VRig_ReceiveCallSign_P25& call, char separator)
{
    return Line(call, kP25CsvColumns, separator);
}

std::string DvCsvExport(const DvCallList& calls, char separator)
{
    // The span type is spelled out because template deduction would not convert the list to a
    // span.
    return Export(std::span<const DvRecord>(calls), kDvCsvColumns, separator);
}

std::string P25CsvExport(const P25CallList& calls, char separator)
{
    return Export(std::span<const P25Record>(calls), kP25CsvColumns, separator);
}

} // namespace digital
