/*
 * Turns channel records into separator-delimited text rows and back, driven by one table of column
 * definitions that the header builder, row formatter, header mapping and row parser walk by index.
 * On writing, a ChannelColumns value picks the columns, and each record's fields are rendered in
 * table order. On reading, the header is first mapped to column positions, then each row fills a
 * blank record that is moved to the channel its number names. Values are stored as parsed, so the
 * caller has to run validation afterwards, as the list and bank readers do. Bank sections wrap the
 * same rows with a name and an active channel.
 */
#include "app/memorylists/ChannelListFile.h"

#include "app/memorylists/ColumnVocabularies.h"

#include <cstdio>

namespace memorylists {
namespace {

// The columns that only some files have.
enum class ColumnFlag { Always, SubName, SelSkip, Canceller, Dv, P25 };

using ColumnText = std::string (*)(const memory::memchtable&, const ListFileContext&);
using ColumnParse = void (*)(memory::memchtable&, std::string_view, const ChannelColumns&);

// One column: its header, when a file has it, the text of a channel's value
// and how a text sets the value. The channel number and the frequency are
// read by the row parse itself.
struct ChannelColumnDef {
    // Written to the header row and also searched for when a header is read, so changing a text
    // here changes which existing files are recognised.
    std::string_view header;
    // Checked on writing and on reading: a column that is off is ignored even when the file's
    // header has it.
    ColumnFlag flag;
    // Null only for the channel number, which the row formatter writes before its loop. The loop
    // calls this without a null check, so each further entry needs a function.
    ColumnText text;
    // Null makes the loop of the row parse pass over the entry. The third argument is used only by
    // the tone column.
    ColumnParse parse;
};

// clang-format off
constexpr ChannelColumnDef ChannelColumnDefs[ChannelColumnCount] = {
    {ChannelNumberColumn, ColumnFlag::Always, nullptr, nullptr},
    {"Name", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return QuoteCsvField(c.Name, x.listSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Name = t; }},
    {"Sub Name", ColumnFlag::SubName,
     [](const memory::memchtable& c, const ListFileContext& x) { return QuoteCsvField(TrimmedFixedText(c.SubName), x.listSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { SubNameFromText(t, c.SubName); }},
    {"Frequency", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return FormatMHz(c.Freq, x.decimalSeparator); },
     nullptr},
    {"Dup", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return DuplexText(c.Dup); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Dup = ParseDuplex(t); }},
    {"Offset", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return OffsetText(c.Offset, x.decimalSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Offset = ParseOffset(t); }},
    {"Mode", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return ModeText(c.Mode); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Mode = ParseMode(t); }},
    {"Filter", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return FilterText(c.Filter, x.decimalSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Filter = ParseFilter(t); }},
    {"ATT", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return OnOffText(c.Att); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Att = ParseTwoStateByte(t, ParseOnOff); }},
    {"TS", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return TuningStepText(c.Ts, x.decimalSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Ts = ParseTuningStep(t); }},
    {"SEL", ColumnFlag::SelSkip,
     [](const memory::memchtable& c, const ListFileContext&) { return OnOffText(c.Sel); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Sel = ParseTwoStateByte(t, ParseOnOff); }},
    {"SKIP", ColumnFlag::SelSkip,
     [](const memory::memchtable& c, const ListFileContext&) { return SkipText(c.Skip); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Skip = ParseSkip(t); }},
    {"TONE", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return ToneTypeText(c.ToneType); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns& f) {
         // The tone is the one value whose reading depends on more than its own text: it also
         // needs to know whether canceller columns are on and whether the file's header has one.
         // The second flag is set by StoreChannelRows before any row is parsed.
         c.ToneType = ParseToneType(t, f.canceller, f.headerHasCanceller);
     }},
    {"TSQL Frequency", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return CtcssText(c.Ctcss, x.decimalSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Ctcss = ParseCtcss(t); }},
    {"DTCS Code", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return DtcsText(c.Dtcs); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Dtcs = ParseDtcs(t); }},
    {"DTCS Polarity", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext&) { return PolarityText(c.DtcsP); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.DtcsP = ParseTwoStateByte(t, ParsePolarity); }},
    {"Canceller", ColumnFlag::Canceller,
     [](const memory::memchtable& c, const ListFileContext&) { return CancellerText(c.Canceller); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Canceller = ParseCanceller(t); }},
    {"Canceller Frequency", ColumnFlag::Canceller,
     [](const memory::memchtable& c, const ListFileContext&) { return CancellerFreqText(c.CancellerFreq); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.CancellerFreq = ParseCancellerFreq(t); }},
    {"DV SQL", ColumnFlag::Dv,
     [](const memory::memchtable& c, const ListFileContext&) { return DvSqlText(c.DvSql); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.DvSql = ParseDvSql(t); }},
    {"DV Call Sign", ColumnFlag::Dv,
     [](const memory::memchtable& c, const ListFileContext& x) { return QuoteCsvField(CallSignText(c.CallSign), x.listSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.CallSign = ParseCallSign(t); }},
    {"DV CSQL Code", ColumnFlag::Dv,
     [](const memory::memchtable& c, const ListFileContext&) { return CsqlCodeText(c.DsqlCode); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.DsqlCode = ParseCsqlCode(t); }},
    {"P25 SQL", ColumnFlag::P25,
     [](const memory::memchtable& c, const ListFileContext&) { return P25SqlText(c.P25Sql); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.P25Sql = ParseP25Sql(t); }},
    {"P25 NAC", ColumnFlag::P25,
     [](const memory::memchtable& c, const ListFileContext&) { return NacText(c.Nac); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Nac = ParseNac(t); }},
    {"P25 TGID", ColumnFlag::P25,
     [](const memory::memchtable& c, const ListFileContext&) { return TgidText(c.Tgid); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Tgid = ParseTgid(t); }},
    {"P25 Unit ID", ColumnFlag::P25,
     [](const memory::memchtable& c, const ListFileContext&) { return UnitIdText(c.UnitId); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.UnitId = ParseUnitId(t); }},
    {"Remark", ColumnFlag::Always,
     [](const memory::memchtable& c, const ListFileContext& x) { return QuoteCsvField(c.Remark, x.listSeparator); },
     [](memory::memchtable& c, std::string_view t, const ChannelColumns&) { c.Remark = t; }},
};
// clang-format on

bool IsOn(ColumnFlag flag, const ChannelColumns& columns)
{
    // There is no default label; a flag value added without a case here ends at the final return
    // and leaves its columns off for both writing and reading.
    switch (flag) {
    case ColumnFlag::Always:
        return true;
    case ColumnFlag::SubName:
        return columns.subName;
    case ColumnFlag::SelSkip:
        return columns.selSkip;
    case ColumnFlag::Canceller:
        return columns.canceller;
    case ColumnFlag::Dv:
        return columns.dv;
    case ColumnFlag::P25:
        return columns.p25;
    }
    return false;
}

// Sets just the three flags that come from the context. The sub name, SEL and SKIP stay on and the
// numbering stays at 0 to MemChPerBank - 1 through the member defaults, which is the memory
// channel layout as it stands.
ChannelColumns OptionalColumns(const ListFileContext& context)
{
    ChannelColumns columns;
    columns.canceller = context.cancellerColumns;
    columns.dv = context.dvColumns;
    columns.p25 = context.p25Columns;
    return columns;
}

// Pads to at least two digits without cutting longer numbers: 5 gives "05", 100 gives "100". The
// buffer holds any 32-bit int with its sign and terminator.
std::string TwoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

ChannelColumns MemChColumns(const ListFileContext& context)
{
    return OptionalColumns(context);
}

ChannelColumns McmColumns(const ListFileContext& context)
{
    ChannelColumns columns = OptionalColumns(context);
    // Rows count from 1 while indexes count from 0: with 25 channels, index 0 is written as "01"
    // and index 24 as "25", and reading subtracts the same offset.
    columns.channelOffset = 1;
    columns.lastChannel = memory::McmChPerBank - 1;
    columns.subName = false;
    columns.selSkip = false;
    return columns;
}

std::string BuildMemChCsvHeader(const ChannelColumns& columns, char separator)
{
    // The channel number has no flag check and no separator before it; each later column brings
    // its own leading separator, so none trails at the end.
    std::string header(ChannelColumnDefs[ColChNo].header);
    for (int c = ColChNo + 1; c < ChannelColumnCount; ++c) {
        if (!IsOn(ChannelColumnDefs[c].flag, columns))
            continue;
        header += separator;
        header += ChannelColumnDefs[c].header;
    }
    return header;
}

std::string FormatMemChCsvRow(const memory::memchtable& channel, int index, const ChannelColumns& columns,
                              const ListFileContext& context)
{
    // The index is that of the channel in its bank; the offset turns it into the number shown in
    // the file.
    std::string row = TwoDigits(index + columns.channelOffset);
    for (int c = ColChNo + 1; c < ChannelColumnCount; ++c) {
        if (!IsOn(ChannelColumnDefs[c].flag, columns))
            continue;
        // The separator is added before the Used test, so a row of an unused channel has as many
        // fields as the header, all empty after the number.
        row += context.listSeparator;
        if (channel.Used)
            row += ChannelColumnDefs[c].text(channel, context);
    }
    return row;
}

// Looks each column up by its header text, so a file may have its columns in another order or lack
// some. The result is indexed by ChannelColumn, which is why the definitions must stand in the
// order of that enum.
ChannelColumnMap MapMemChCsvColumns(const CsvRow& header)
{
    ChannelColumnMap map;
    for (int c = 0; c < ChannelColumnCount; ++c)
        map[static_cast<std::size_t>(c)] = FindCsvColumn(header, ChannelColumnDefs[c].header);
    return map;
}

int ParseMemChCsvRow(const CsvRow& row, const ChannelColumnMap& map, const ChannelColumns& columns,
                     memory::memchtable& record)
{
    // A full reset comes first because the caller passes the same record for each row and has
    // usually moved the previous contents out of it. Columns the file lacks then keep the blank
    // values.
    record = memory::BlankTemplate.Bank[0].Ch[0];
    const int32_t number = ParseDecimalOr(GetCsvField(row, map[ColChNo]).text, NotFound);
    // Widened to 64 bits so that subtracting the offset from the lowest 32-bit number cannot
    // overflow. With offset 1 and lastChannel 24, "00" gives -1 and is ignored, "25" gives 24 and
    // is taken, "26" gives 25 and is ignored.
    const int64_t index = static_cast<int64_t>(number) - columns.channelOffset;
    if (number == NotFound || index < 0 || index > columns.lastChannel)
        return NotFound;
    const CsvField frequency = GetCsvField(row, map[ColFrequency]);
    // A frequency field that is there but empty means an unused channel, the form the row
    // formatter writes. The index is still returned, with the blank record, so storing the row
    // clears the channel; the row's other fields are not read.
    if (frequency.present && frequency.text.empty())
        return static_cast<int>(index);
    // When the frequency field is not present at all, the channel is marked unused with frequency
    // 0, yet the loop below still reads the other columns.
    record.Used = frequency.present ? 1 : 0;
    record.Freq = frequency.present ? ParseMHz(frequency.text) : 0;
    for (int c = ColChNo + 1; c < ChannelColumnCount; ++c) {
        const ChannelColumnDef& def = ChannelColumnDefs[c];
        const int column = map[static_cast<std::size_t>(c)];
        // The frequency was handled above and has no parse function, so the loop cannot overwrite
        // it.
        if (def.parse != nullptr && column >= 0 && IsOn(def.flag, columns))
            def.parse(record, GetCsvField(row, column).text, columns);
    }
    // Without a Mode column the record would quietly keep the template's mode; NotFound replaces
    // it, so validation sees a marker instead. Rows with an empty frequency returned earlier and
    // keep the blank mode.
    if (map[ColMode] < 0)
        record.Mode = NotFound;
    return static_cast<int>(index);
}

void StoreChannelRows(const cmcLoadFile::CsvBlock& block, char separator, std::span<memory::memchtable> channels,
                      ChannelColumns columns)
{
    const ChannelColumnMap map = MapMemChCsvColumns(SplitCsvRow(block.header, separator));
    // Columns is taken by value so this flag can be set for the current file without touching the
    // caller's copy, which ReadChannelListFile reuses for each bank.
    columns.headerHasCanceller = map[ColCanceller] >= 0;
    CsvRow fields;
    memory::memchtable record;
    for (std::string_view row : block.rows) {
        SplitCsvRowInto(row, separator, fields);
        const int index = ParseMemChCsvRow(fields, map, columns, record);
        // The parse checks the index against lastChannel, this line against the real size of the
        // span, so a mismatch between the two cannot write past the bank. Channels that no row
        // names keep what they held: blank in a whole-file read, the previous contents in a bank
        // import.
        if (index != NotFound && static_cast<std::size_t>(index) < channels.size())
            channels[static_cast<std::size_t>(index)] = std::move(record);
    }
}

std::string FormatBankCsv(std::span<const memory::memchtable> channels, const ChannelColumns& columns,
                          const ListFileContext& context)
{
    std::string text = BuildMemChCsvHeader(columns, context.listSeparator);
    text += LineEnd;
    // Unused channels are written too, so the text has one row for each channel of the span.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        text += FormatMemChCsvRow(channels[i], static_cast<int>(i), columns, context);
        text += LineEnd;
    }
    return text;
}

std::string FormatBankSection(int bank, const std::string& name, int32_t activeCh,
                              std::span<const memory::memchtable> channels, const ChannelColumns& columns,
                              const ListFileContext& context)
{
    std::string text = "[BANK" + TwoDigits(bank) + "]";
    text += LineEnd;
    text += "BANKNAME=" + name;
    text += LineEnd;
    // The active channel is written as a 0-based index, without the row offset: in a monitor bank,
    // ACTIVECH=0 refers to the row numbered 01. ReadBankHeader takes it back the same way.
    text += "ACTIVECH=" + std::to_string(activeCh);
    text += LineEnd;
    // This line separates the key lines from the table; the header row follows directly.
    text += "CSV";
    text += LineEnd;
    return text + FormatBankCsv(channels, columns, context);
}

bool FindBankSection(cmcLoadFile& file, int bank)
{
    const std::string number = std::to_string(bank);
    // The plain number is tried first, then the one with a zero in front: bank 5 is looked for as
    // "[BANK5]", then as "[BANK05]", the form FormatBankSection writes. Bank 12 already matches in
    // the first form.
    return file.EnterSection("[BANK" + number + "]") || file.EnterSection("[BANK0" + number + "]");
}

// Works on the section that FindBankSection entered, so that call has to succeed first. Returning
// to the mark before each lookup makes the second one start from the same place as the first.
void ReadBankHeader(cmcLoadFile& file, std::string& name, int32_t& activeCh)
{
    file.GoToMark();
    name = file.GetValue("BANKNAME", true);
    file.GoToMark();
    // Text that does not parse as a number gives 0. The range is not checked here; bank validation
    // does that.
    activeCh = ParseDecimalOr(file.GetValue("ACTIVECH", true), 0);
}

std::string BuildChannelListFileHead(const ListFileContext& context, std::string_view data)
{
    // The final true matches the one ReadChannelListFile passes to AcceptListFile; the two should
    // stay in step.
    return BuildListFileHead(context, data, true);
}

} // namespace memorylists
