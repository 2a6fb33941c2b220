/*
 * Builds the text that defines the record list sheets, the common-settings sheets and the pop-up
 * menus. A list sheet starts as a table of columns, on channel sheets cut down or extended from
 * ChannelColumns, and ListSheetLines writes its keys, its fixed rows and one data row inside a
 * loop. A settings sheet starts as groups of items that GroupLines writes, and the numbers in its
 * condition lines must match the lines written. The menus come from a table of shared item
 * constants. Both public functions build their text once and then return views of it.
 */
#include "app/sheet/BuiltinSheets.h"

#include "app/image/ImageLayout.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace sheet {
namespace {

// The lines of the sheets and menus are written from the tables below when
// the block is first built, so that what several of them share is given
// once.
//
// A list sheet has a spacer row (an empty line), on channel sheets a row of
// column groups and another spacer, the heading row, a spacer, and the data
// row between the loop lines, laid out once per record. Columns 0 and 2
// hold no measured cell and stay one pixel wide beside the number column.

const std::string TitleItems = "(TitleColor=clNavy)(TitleFont=DEFAULT_CHARSET,,clYellow,16,,fsBold,)(TitleString=";
// The five fixed rows are spacer, groups, spacer, headings and spacer, and the count must agree
// with what ListSheetLines writes for a grouped sheet. The three fixed columns are the number
// column and its two one-pixel neighbours.
const std::string ChannelStyle = "(FixedCols=3)(FixedRows=5)(MultiSelect=Line)(ColSizing)(ColorSelectLine)";
// Without the group row and its spacer, three fixed rows remain.
const std::string RangeStyle = "(FixedCols=3)(FixedRows=3)(MultiSelect=Line)(ColSizing)(ColorSelectLine)";
const std::string IdListStyle = "(FixedCols=3)(FixedRows=3)(MultiSelect=Line)(ColorSelectLine)";

// Closes the parenthesis that TitleItems leaves open after "TitleString=", so TitleItems is of no
// use without this function.
std::string Titled(const std::string& title, const std::string& style)
{
    return TitleItems + title + ")" + style;
}

// The category ends in '.' with no cell name behind it. The data cells name only their cell and
// take the category from here.
std::string BasicCell(const std::string& category, const std::string& menu)
{
    return "{($Basic)(%" + category + ".)(PopupMenu=" + menu + ")}";
}

// Sample text of wide letters that gives a column its width. The count must not be negative.
std::string Ws(int count)
{
    return std::string(static_cast<std::size_t>(count), 'W');
}

// One data column of a list sheet: its heading ("\n" breaks it in two), its
// column group on channel sheets, the alignment and right rule of its data
// cell, the cell it shows and the sample text that sizes it.
struct Column {
    // Also the key by which Without and Named find a column, so a changed heading has to be
    // changed in their calls too. The break is the two characters backslash and n; a real line
    // feed would end the row.
    std::string heading;
    // Empty for a column outside the groups. Neighbours with the same name share one group cell.
    std::string group;
    std::string look;
    // Without an index, as DataRow adds "[0]".
    std::string cell;
    std::string sample;
};

// A sheet that lists records: on channel sheets a row of column groups
// above the headings (a group whose name is openGroup draws no closing
// rule), then the data row laid out once per record.
struct ListSheet {
    std::string name;
    std::string style;
    std::string basicCell;
    std::vector<Column> columns;
    // Goes into the loop line as its count; the data row itself is written once.
    int records;
    // Written as given, without the "[0]" that the data cells get.
    std::string numberCell;
    std::string numberSample;
    bool grouped;
    // Names the last group where no column follows it, as "Bank" on the clone memory sheet. It
    // stays empty where an ungrouped column such as Remark comes last, and on sheets without
    // groups.
    std::string openGroup;
};

// The cells of one row, from column 3 on, after the two one-pixel columns
// and the number column.
std::string Row(const std::string& numberColumn, const std::vector<std::string>& cells)
{
    // The first '|' ends the empty column 0, and the number stands in column 1. The '|' after it
    // and the one before the first cell enclose the empty column 2: number N with cells a and b
    // gives "|N||a|b".
    std::string row = "|" + numberColumn + "|";
    for (const std::string& cell : cells)
        row += "|" + cell;
    return row + "\n";
}

// Writes a group's name over its first column and "{+}" over the columns that carry it on: DUP and
// Offset give "{($iChG)X}\_DUPLEX" and "{+}".
std::string GroupRow(const ListSheet& sheet)
{
    std::vector<std::string> cells;
    const std::string* previous = nullptr;
    for (const Column& column : sheet.columns) {
        if (column.group.empty())
            cells.emplace_back();
        else if (previous && *previous == column.group)
            cells.emplace_back("{+}");
        else
            cells.push_back(std::string("{($iChG)") + (column.group == sheet.openGroup ? "" : "X") + "}\\_" +
                            column.group);
        // Set for ungrouped columns too, so a gap ends a group, and the same name after it would
        // start a new cell. The pointer refers to the sheet's own columns, which is why the loop
        // must not run over copies.
        previous = &column.group;
    }
    // Empty cells in the middle hold the places of ungrouped columns and have to stay; those
    // behind the last group can go.
    while (!cells.empty() && cells.back().empty())
        cells.pop_back();
    return Row("", cells);
}

// The last heading gets no "X" for a right rule. It is found by its address, so this loop too must
// take the columns by reference.
std::string HeadingRow(const ListSheet& sheet)
{
    std::vector<std::string> cells;
    for (const Column& column : sheet.columns)
        cells.push_back((&column == &sheet.columns.back() ? "{($iChI)}" : "{($iChI)X}") + column.heading);
    return Row(std::string("{($iChN)^!B}") + (sheet.grouped ? "CH" : "No"), cells);
}

// The row uses index 0 and stands between the loop lines. The Frequency column of GI_Sheet_Mch
// gives "{($eWh)>Q(%CL_Mch_Freq[0])}9999.999999".
std::string DataRow(const ListSheet& sheet)
{
    std::vector<std::string> cells;
    for (const Column& column : sheet.columns)
        cells.push_back("{($eWh)" + column.look + "(%" + column.cell + "[0])}" + column.sample);
    return Row("{($iChN)^(%" + sheet.numberCell + ")}" + sheet.numberSample, cells);
}

// Leaves the "_Cells" part open: the caller adds the rows and the closing "#".
std::string Keys(const std::string& name, const std::string& style, const std::string& basicCell)
{
    return "#" + name + "_Style\n" + style + "\n#" + name + "_BasicCell\n" + basicCell + "\n#" + name + "_Cells\n";
}

// The extra line breaks added here are the spacer rows, so one more or one fewer means changing
// FixedRows in the sheet's style. Where grouped is not set, the group row goes together with its
// spacer.
std::string ListSheetLines(const ListSheet& sheet)
{
    std::string lines = Keys(sheet.name, sheet.style, sheet.basicCell) + "\n";
    if (sheet.grouped)
        lines += GroupRow(sheet) + "\n";
    lines += HeadingRow(sheet) + "\n";
    lines += ":(LoopFrom " + std::to_string(sheet.records) + ")\n";
    return lines + DataRow(sheet) + ":(LoopTo)\n#\n";
}

// The columns with prefix before each cell name.
std::vector<Column> Prefixed(const std::string& prefix, std::initializer_list<Column> columns)
{
    std::vector<Column> result;
    // Takes a copy, since the elements of an initializer_list are const and cannot be given their
    // prefix in place.
    for (Column column : columns) {
        column.cell = prefix + column.cell;
        result.push_back(column);
    }
    return result;
}

// The columns of the memory sheet, the cells named with prefix.
std::vector<Column> ChannelColumns(const std::string& prefix)
{
    // The full set from which the monitor and clone sheets derive theirs. Columns of one group
    // must stand side by side to share a group cell, and the "X" in a look draws the rule at the
    // end of a section, so a new last column has to take it over.
    return Prefixed(prefix, {
        {"Name", "", "<X", "Name", Ws(16)},
        {"Sub Name", "", "<X", "SubName", Ws(6)},
        {"Frequency", "", ">Q", "Freq", "9999.999999"},
        {"DUP", "DUPLEX", "^Q", "Dup", "+DUP"},
        {"Offset", "DUPLEX", ">Q", "Offset", "1000.000000"},
        {"Mode", "", "<Q", "Mode", "OFF"},
        {"Filter", "", ">Q", "Filt", "Blink"},
        {"ATT", "", "^Q", "Att", "OFF"},
        {"TS", "", ">Q", "Ts", "USER"},
        {"SEL", "", "^Q", "Sel", "OFF"},
        {"SKIP", "", "^X", "Skip", "PSKIP"},
        {"TONE", "TSQL/DTCS", "^Q", "ToneType", "DTCS-R"},
        {"TSQL\\nFreq", "TSQL/DTCS", "^Q", "Tsql", "OFF"},
        {"DTCS", "TSQL/DTCS", "^Q", "Dtcsc", "OFF"},
        {"DTCS\\nPolarity", "TSQL/DTCS", "^X", "Dtcsp", "Normal"},
        {"ON", "Canceller", "^Q", "Cansel", "TRAIN"},
        {"Freq", "Canceller", ">X", "Canfrq", "3000"},
        {"DSQL", "DV", "<Q", "Dssql", "DSQL"},
        {"Call Sign", "DV", "<Q", "Dcallsign", Ws(8)},
        {"Code", "DV", ">X", "Dssqlcode", "CC"},
        {"SQL\\nType", "P25", "^Q", "Ap25sel", "OFF"},
        {"NAC", "P25", ">Q", "Ap25nac", "CCC"},
        {"TGID\\n(Dec)", "P25", ">Q", "Ap25tgidDec", "99999"},
        {"TGID\\n(Hex)", "P25", ">Q", "Ap25tgidHex", "CCCC"},
        {"Unit ID\\n(Dec)", "P25", ">Q", "Ap25unitidDec", "9999999"},
        {"Unit ID\\n(Hex)", "P25", ">X", "Ap25unitidHex", "CCCCCC"},
        {"Remark", "", "<", "Remk", "Cancel"},
    });
}

// Works on its own copy and keeps the order of the rest. A heading that matches no column is
// passed over without notice.
std::vector<Column> Without(std::vector<Column> columns, std::initializer_list<std::string_view> headings)
{
    std::erase_if(columns, [&](const Column& column) {
        return std::find(headings.begin(), headings.end(), column.heading) != headings.end();
    });
    return columns;
}

// The heading must be present, because the result of the search is dereferenced directly. The
// reference is good only until a column is inserted or removed.
Column& Named(std::vector<Column>& columns, std::string_view heading)
{
    return *std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.heading == heading; });
}

std::vector<Column> MonitorColumns()
{
    std::vector<Column> columns = Without(ChannelColumns("CL_Mcm_"), {"Sub Name", "SEL", "SKIP"});
    // SKIP carried the rule in front of the tone columns. With SEL and SKIP gone, TS is the last
    // column of that section and takes the rule over.
    Named(columns, "TS").look = ">X";
    return columns;
}

// The clone image's channel columns: a short name, no sub name, selection
// or remark, and the voice squelch control after the canceller.
std::vector<Column> CloneColumns()
{
    std::vector<Column> columns = Without(ChannelColumns("CL_CLMch_"), {"Sub Name", "SEL", "Remark"});
    Named(columns, "Name").sample = Ws(6);
    // Searched by the full cell name, so the prefix given to ChannelColumns above and the one in
    // this name must agree.
    const auto canceller = std::find_if(columns.begin(), columns.end(),
                                        [](const Column& c) { return c.cell == "CL_CLMch_Canfrq"; });
    // The insertion makes the iterator invalid, so it is not used again. The new column has no
    // group and leaves a gap between Canceller and DV in the group row.
    columns.insert(canceller + 1, {"VSC", "", "^X", "CL_CLMch_Vsc", "OFF"});
    return columns;
}

// The bank columns use CL_Mch_ cells and not CL_CLMch_ ones. They are added after the prefix has
// been applied, so their names are written out in full.
std::vector<Column> CloneMemoryColumns()
{
    std::vector<Column> columns = CloneColumns();
    columns.push_back({"Group", "Bank", ">Q", "CL_Mch_Bank_Group", "W"});
    columns.push_back({"Ch", "Bank", ">", "CL_Mch_Bank_ChNo", "99"});
    return columns;
}

std::vector<Column> CloneBankColumns()
{
    std::vector<Column> columns = CloneColumns();
    columns.insert(columns.begin(), {"Select\\nCH", "", ">X", "CL_Mch_Select_ChNo", "9999"});
    // Unit ID (Hex) is the last column here and loses its right rule. In CloneMemoryColumns the
    // bank columns follow it, so it keeps the rule there.
    columns.back().look = ">";
    return columns;
}

// The last column arrives without a prefix and gets it here: "Att" with "CL_ScPg_" becomes
// CL_ScPg_Att. With named false the Name column is taken out again, as for GI_Sheet_CLSkip.
std::vector<Column> RangeColumns(const std::string& prefix, bool named, Column last)
{
    std::vector<Column> columns = Prefixed(prefix, {{"Name", "", "<Q", "Name", Ws(12)},
                                                     {"Freq Low", "", ">Q", "FreqL", "3299.999999"},
                                                     {"Freq High", "", ">Q", "FreqH", "3299.999999"},
                                                     last});
    return named ? columns : Without(columns, {"Name"});
}

// Works like RangeColumns but with a fixed set of columns. User TS stands last and so has no right
// rule.
std::vector<Column> AutoModeColumns(const std::string& prefix, bool named)
{
    std::vector<Column> columns = Prefixed(prefix, {{"Name", "", "<Q", "Name", Ws(12)},
                                                     {"Freq Low", "", ">Q", "FreqL", "3299.999999"},
                                                     {"Freq High", "", ">Q", "FreqH", "3299.999999"},
                                                     {"Offset", "", ">Q", "Offset", "1000.000000"},
                                                     {"Mode", "", "<Q", "Mode", "WFM"},
                                                     {"Filter", "", ">Q", "Filter", "230k"},
                                                     {"TS", "", ">Q", "Ts", "USER"},
                                                     {"User TS", "", ">", "UserTs", "9.999999"}});
    return named ? columns : Without(columns, {"Name"});
}

// The two ID lists share these columns and differ only in the prefix of their cells.
std::vector<Column> IdColumns(const std::string& prefix)
{
    return Prefixed(prefix, {{"ID(Dec)", "", ">Q", "IdDec", "CCCCCCC"},
                              {"ID(Hex)", "", ">Q", "IdHex", "CCCCCC"},
                              {"ID Name", "", "<", "Name", Ws(12)}});
}

// After the columns an entry gives the records, the number cell, its sample text, grouped and
// openGroup. A grouped sheet needs ChannelStyle with its five fixed rows, the others a style with
// three.
std::vector<ListSheet> ListSheets()
{
    const std::string channelMenu = "GI_PMenu_Channel";
    // The cell names here have no prefix yet; RangeColumns adds it.
    const Column attenuator{"ATT", "", "<", "Att", "OFF"};
    const Column enable{"Enable", "", "<", "Enable", "OFF"};
    return {
        {"GI_Sheet_Mch", ChannelStyle, BasicCell("CT_Mch", "GI_PMenu_Mch"), ChannelColumns("CL_Mch_"), 100,
         "CL_Misc_ChNo_Bank_0Base", "", true, ""},
        {"GI_Sheet_CLMch", Titled(" Memory CH", ChannelStyle), BasicCell("CT_CLMch", channelMenu),
         CloneMemoryColumns(), 100, "CL_Misc_ChNo_0Base", "888", true, "Bank"},
        {"GI_Sheet_ScanEdge", Titled(" Program scan edge", ChannelStyle), BasicCell("CT_CLMch", channelMenu),
         CloneMemoryColumns(), 100, "CL_Misc_ChNo_ScanEdge", "888", true, "Bank"},
        {"GI_Sheet_BankCH", Titled(" Bank CH", ChannelStyle), BasicCell("CT_CLBankCh", "GI_PMenu_InsertDelete"),
         CloneBankColumns(), 100, "CL_Misc_ChNo_0Base", "888", true, "P25"},
        {"GI_Sheet_ScPg", RangeStyle, BasicCell("CT_ScPg", channelMenu), RangeColumns("CL_ScPg_", true, attenuator),
         50, "CL_Misc_ChNo_0Base", "", false, ""},
        {"GI_Sheet_ScSk", RangeStyle, BasicCell("CT_ScSk", channelMenu), RangeColumns("CL_ScSk_", true, enable), 50,
         "CL_Misc_ChNo_0Base", "", false, ""},
        {"GI_Sheet_CLSkip", Titled(" Skip Area", RangeStyle), BasicCell("CT_CLSkip", channelMenu),
         RangeColumns("CL_CLSkip_", false, enable), 50, "CL_Misc_ChNo_0Base", "", false, ""},
        {"GI_Sheet_ScAt", RangeStyle, BasicCell("CT_ScAt", channelMenu), AutoModeColumns("CL_ScAt_", true), 100,
         "CL_Misc_ChNo_0Base", "", false, ""},
        {"GI_Sheet_CLAuto", Titled(" Auto Mode", RangeStyle), BasicCell("CT_CLAuto", channelMenu),
         AutoModeColumns("CL_CLAuto_", false), 100, "CL_Misc_ChNo_0Base", "", false, ""},
        {"GI_Sheet_Mcm", ChannelStyle, BasicCell("CT_Mcm", channelMenu), MonitorColumns(), 25,
         "CL_Misc_ChNo_McmBank_1Base", "", true, ""},
        {"GI_Sheet_ScBk", "(FixedCols=3)(FixedRows=3)(ColSizing)(ColorSelectLine)", BasicCell("CT_ScBk", "GI_PMenu_Edit"),
         Prefixed("CL_ScBk_", {{"Bank Name", "", "<Q", "Name", Ws(16)}, {"Sel", "", "^", "Sel", "Sel"}}), 26,
         "CL_Misc_ChNo_0Base", "", false, ""},
    };
}

// The common-settings sheets: groups of items, each item a label and its
// value cells. A group may stand under a condition line ":(Only_... n)" that
// skips its n lines where the receiver lacks the unit or the region.
enum class Values {
    One,            // one value
    OneRuled,       // one value, the bottom rule continued under both receivers
    PerReceiver,    // MAIN and SUB
};

// Label and cell are enough for a plain item: the defaults give one value, no font of its own and
// a sample of ten W.
struct Item {
    std::string label;
    // Without an index; ItemLine adds "[0]" and "[1]" for an item with two receivers.
    std::string cell;
    Values values = Values::One;
    std::string font;
    std::string sample = Ws(10);   // of the item's last value cell
};

struct Group {
    // Empty, or the inside of the condition line. Its number counts the lines that GroupLines
    // writes after that line: a spacer, the heading and two per item. DV with 6 items has 2 + 12 =
    // 14, WX with 2 items has 6. One more item means raising it by 2.
    std::string condition;
    std::string name;
    // Asks for the Main and Sub headings, which fill four columns, so it is set only on the dual
    // sheet.
    bool perReceiver;
    std::vector<Item> items;
};

const std::string Courier = "(Font=,Courier New,,,,,)";
// Holds its own line break and counts as one line in the conditions.
const std::string GroupSpacer = "|{H(Font=,,,%50,,,)}\\_\n";

std::string ValueCell(const Item& item, const std::string& number, const std::string& sample)
{
    return "{($eWh)" + item.font + "(%" + item.cell + number + ")}" + sample;
}

// The label stands in column 1, column 2 stays empty and the value is in column 3. With two
// receivers a divider follows in column 4 and the second value in column 5.
std::string ItemLine(const Item& item)
{
    std::string line = "|{($iCR)}" + item.label + "||";
    // The MAIN cell gets ten W whatever the item says; item.sample sizes the SUB cell alone.
    if (item.values == Values::PerReceiver)
        return line + ValueCell(item, "[0]", Ws(10)) + "|{($iQp)}|" + ValueCell(item, "[1]", item.sample) + "\n";
    line += ValueCell(item, "", item.sample);
    // The two extra cells fill columns 4 and 5, where an item with two receivers has its divider
    // and SUB value.
    return line + (item.values == Values::OneRuled ? "|{($iEp)}|{($iEp)}\n" : "\n");
}

// valueColumns: the columns right of the label, 2 or 4.
std::string GroupLines(const Group& group, int valueColumns, bool first)
{
    // The condition line comes before the spacer, so that a skipped group takes its spacer with
    // it.
    std::string lines = group.condition.empty() ? "" : ":(" + group.condition + ")\n";
    if (!first)
        lines += GroupSpacer;
    lines += "|{($iCG)}" + group.name;
    // Either branch has to fill the columns right of the label: four cells for Main and Sub, or
    // one "{+}" per value column.
    if (group.perReceiver)
        lines += "|{($iCG2)}|{($iCG2)}Main|{($iCG2)}|{($iCG2)}Sub";
    else
        for (int i = 0; i < valueColumns; ++i)
            lines += "|{+}";
    lines += "\n";
    // A blank line goes before each item, which makes the two lines per item that the conditions
    // count.
    for (const Item& item : group.items)
        lines += "\n" + ItemLine(item);
    return lines;
}

std::vector<Group> CommonGroups(bool dual)
{
    // On the single-receiver sheet both kinds fall back to one plain value, so that one table
    // serves both sheets.
    const Values perReceiver = dual ? Values::PerReceiver : Values::One;
    const Values ruled = dual ? Values::OneRuled : Values::One;
    // clang-format off
    std::vector<Group> groups = {
        {"", "Beep", false, {{"Key-Touch Beep", "CL_Common_Beep"}, {"Beep Level", "CL_Common_BeepLevel"}}},
        {"", "Display", false,
         {{"Bright", "CL_Common_Dimmer"}, {"Color", "CL_Common_Color"}, {"LCD Contrast", "CL_Common_Contrast"},
          {"Memory Name", "CL_Common_MemoryName"}}},
        {"", "Scan", dual,
         {{"Edge", "CL_Common_Edge", perReceiver}, {"Resume", "CL_Common_Resume", perReceiver},
          {"Skip Area", "CL_Common_SkipArea", ruled}, {"Skip Scan", "CL_Common_SkipScan", perReceiver}}},
        {"", "Bank Link", dual,
         {{"Link", "CL_Common_Link", perReceiver},
          {std::string(image::layout::BankLetterGroup(0)), "CL_Common_AG", perReceiver, Courier},
          {std::string(image::layout::BankLetterGroup(1)), "CL_Common_HO", perReceiver, Courier},
          {std::string(image::layout::BankLetterGroup(2)), "CL_Common_PY", perReceiver, Courier}}},
        {"Only_USA 6", "WX", dual,
         {{"Alert", "CL_Common_WxAlert", perReceiver}, {"CH", "CL_Common_WxCh", perReceiver}}},
        {"Only_DSP 6", "DSP", false, {{"ANF", "CL_Common_ANF"}, {"NR", "CL_Common_NR"}}},
    };
    // clang-format on
    if (dual) {
        // Pushed at this point so that DV and P25 come after DSP and before Others.
        groups.push_back({"Only_DV 14", "DV", false,
                          {{"Standby Beep", "CL_Common_DV_Standby"}, {"Monitor", "CL_Common_DV_Monitor"},
                           {"[DATA] Baud Rate", "CL_Common_DV_Baud"}, {"Auto RX Call Sign Disp", "CL_Common_DV_AtCall"},
                           {"Auto RX Message Disp", "CL_Common_DV_AtMess"},
                           {"Option Unit Power", "CL_Common_DV_OptUniPow"}}});
        groups.push_back({"Only_P25 6", "P25", false,
                          {{"Auto RX ID Disp", "CL_Common_P25_RxIdDisp"},
                           {"Option Unit Power", "CL_Common_P25_OptUniPow"}}});
    }
    // AFC gives an empty font only to reach the sample field behind it. On the dual sheet that
    // sample widens its SUB cell to 16; otherwise it is the usual 10.
    Group others{"", "Others", dual,
                 {{"Auto Power OFF", "CL_Common_AutoPowerOff"}, {"Squelch Delay", "CL_Common_SqlDelay", ruled},
                  {"NB", "CL_Common_NB", perReceiver}, {"AGC", "CL_Common_AGC", perReceiver},
                  {"AFC", "CL_Common_AFC", perReceiver, "", dual ? Ws(16) : Ws(10)}, {"IF-SHIFT", "CL_Common_IfShift"}}};
    if (dual) {
        others.items.push_back({"Single Watch", "CL_Common_SingleWatch"});
        others.items.push_back({"Diversity", "CL_Common_Diversity"});
    }
    groups.push_back(others);
    return groups;
}

std::string CommonSheetLines(const std::string& name, bool dual)
{
    const int valueColumns = dual ? 4 : 2;
    // The line break added at the end is the sheet's one fixed row.
    std::string lines = Keys(name, Titled(" Common Setting", "(FixedCols=3)(FixedRows=1)"), "{($Basic)}") + "\n";
    const std::vector<Group> groups = CommonGroups(dual);
    // The first group is found by its address, so the loop must run by reference. It is the one
    // group without a spacer above it.
    for (const Group& group : groups)
        lines += GroupLines(group, valueColumns, &group == &groups.front());
    // The option set mode stands under the digital units' condition, which
    // also passes over the comment's condition line.
    if (dual)
        lines += "\n:(Only_DorP 2)\n" + ItemLine({"Option Setmode", "CL_Common_DigiOptSet"});
    // The five lines are spacer, heading, blank line, item and the blank line written before the
    // "#" below. The condition line itself is the second of the two lines counted by Only_DorP, so
    // nothing may be put between that item and this group.
    const Group comment{"Only_Current 5", "", false, {{"Comment", "CL_Common_COMMENT", Values::One, "", Ws(16)}}};
    return lines + GroupLines(comment, valueColumns, false) + "\n#\n";
}

// Kept apart from ListSheets because SheetLines writes the common-settings sheets between the two.
std::vector<ListSheet> IdListSheets()
{
    return {
        {"GI_Sheet_P25UnitIdList", Titled(" Unit ID", IdListStyle), BasicCell("CT_P25UnitIdList", "GI_PMenu_Channel"),
         IdColumns("CL_P25UnitIdList_"), 100, "CL_Misc_ChNo_1Base", "", false, ""},
        {"GI_Sheet_P25TGIDList", Titled(" TGID", IdListStyle), BasicCell("CT_P25TGIDList", "GI_PMenu_Channel"),
         IdColumns("CL_P25TGIDList_"), 250, "CL_Misc_ChNo_1Base", "", false, ""},
    };
}

std::string SheetLines()
{
    std::string lines;
    for (const ListSheet& sheet : ListSheets())
        lines += ListSheetLines(sheet);
    lines += CommonSheetLines("GI_Sheet_Common", false) + CommonSheetLines("GI_Sheet_VoraCommon", true);
    for (const ListSheet& sheet : IdListSheets())
        lines += ListSheetLines(sheet);
    return lines;
}

// The pop-up menus of the sheets: one item per line, "+" and the caption,
// then the cell that gives the item its state and action, with its shortcut
// after the ':'; "+-" is a separator.
struct MenuItem {
    std::string_view caption;
    // Empty for a separator: then nothing follows the caption.
    std::string_view cell;
    std::string_view shortcut;
};

// The caption is "-" alone, because PopupMenuLines puts the "+" before it.
constexpr MenuItem Separator{"-", "", ""};
constexpr MenuItem NoItem{"No item", "CL_PMenu_NoItem", ""};
constexpr MenuItem Edit{"Edit...", "CL_PMenu_Edit", "Enter"};
constexpr MenuItem RxEntry{"RX Entry", "CL_PMenu_RxEntry", ""};
constexpr MenuItem MemoryWrite{"MW", "CL_PMenu_MemoryWrite", ""};
constexpr MenuItem Copy{"Copy", "CL_PMenu_Copy", "Ctrl+C"};
constexpr MenuItem Paste{"Paste", "CL_PMenu_Paste", "Ctrl+V"};
constexpr MenuItem Up{"Up", "CL_PMenu_CarryUp", "Ctrl+Up"};
constexpr MenuItem Down{"Down", "CL_PMenu_CarryDown", "Ctrl+Down"};
// Has no shortcut, because the menus that use it also hold Delete, which has Del.
constexpr MenuItem Clear{"Clear", "CL_PMenu_Clear", ""};
// ClearByDel and DeleteClearing use the same cell and shortcut and differ only in caption. They
// belong in menus without the Delete item, as otherwise two items would claim Del.
constexpr MenuItem ClearByDel{"Clear", "CL_PMenu_Clear", "Del"};
constexpr MenuItem DeleteClearing{"Delete", "CL_PMenu_Clear", "Del"};
constexpr MenuItem Delete{"Delete", "CL_PMenu_Delete", "Del"};
constexpr MenuItem Insert{"Insert", "CL_PMenu_Insert", "Ins"};

// An initializer_list does not own its items. Their arrays live as long as the menus table in
// PopupMenuLines, so a PopupMenu must not be copied out of that function.
struct PopupMenu {
    std::string_view name;
    // The clone bank sheet's menu names its cells without the category and
    // keeps the one of the sheet's cell; the no-item menu has none.
    std::string_view referenceCategory;
    std::string_view basicCell;
    std::initializer_list<MenuItem> items;
};

// Copy in the channel menu gives "+Copy", a tab and "{(%CT_PopupMenu.CL_PMenu_Copy:Ctrl+C)}". In
// GI_PMenu_InsertDelete, whose category is empty, a reference starts directly with "CL_PMenu_".
std::string PopupMenuLines()
{
    constexpr std::string_view MenuCell = "{($Basic)(%CT_PopupMenu.)}";
    const PopupMenu menus[] = {
        {"GI_PMenu_NoItem", "CT_PopupMenu.", "{($Basic)}", {NoItem}},
        {"GI_PMenu_Edit", "CT_PopupMenu.", MenuCell, {Edit}},
        {"GI_PMenu_UpDn", "CT_PopupMenu.", MenuCell, {Edit, Separator, Up, Down}},
        {"GI_PMenu_Delete", "CT_PopupMenu.", MenuCell, {Edit, Separator, Up, Down, Separator, Delete}},
        {"GI_PMenu_InsertDelete", "", MenuCell, {Edit, Separator, Up, Down, Separator, Clear, Delete, Insert}},
        {"GI_PMenu_CopyPaste", "CT_PopupMenu.", MenuCell,
         {Edit, Separator, Copy, Paste, Separator, Up, Down, Separator, DeleteClearing}},
        {"GI_PMenu_CopyPaste_Clr", "CT_PopupMenu.", MenuCell,
         {Edit, Separator, Copy, Paste, Separator, Up, Down, Separator, ClearByDel}},
        {"GI_PMenu_CopyPaste_WoDel", "CT_PopupMenu.", MenuCell, {Edit, Separator, Copy, Paste, Separator, Up, Down}},
        {"GI_PMenu_Channel", "CT_PopupMenu.", MenuCell,
         {Edit, Separator, Copy, Paste, Separator, Up, Down, Separator, Clear, Delete, Insert}},
        {"GI_PMenu_Mch", "CT_PopupMenu.", MenuCell,
         {Edit, Separator, RxEntry, MemoryWrite, Separator, Copy, Paste, Separator, Up, Down, Separator, Clear, Delete,
          Insert}},
    };
    std::string lines;
    for (const PopupMenu& menu : menus) {
        lines += "#" + std::string(menu.name) + "_BasicCell\n" + std::string(menu.basicCell) + "\n";
        lines += "#" + std::string(menu.name) + "_Body\n";
        for (const MenuItem& item : menu.items) {
            lines += "+" + std::string(item.caption);
            if (!item.cell.empty()) {
                lines += "\t{(%" + std::string(menu.referenceCategory) + std::string(item.cell);
                // The ':' is written only together with a shortcut; the closing parenthesis and
                // brace are needed either way.
                lines += (item.shortcut.empty() ? "" : ":" + std::string(item.shortcut)) + ")}";
            }
            lines += "\n";
        }
        lines += "#\n";
    }
    return lines;
}

} // namespace

// Reads this file's std::string constants, which are set up at program start, so it must not be
// called from the initialiser of a static object in another file.
std::string_view BuiltinSheetLines()
{
    static const std::string lines = SheetLines();
    return lines;
}

// Draws only on constexpr tables and literals, so it does not depend on those string constants
// being set up.
std::string_view BuiltinPopupMenuLines()
{
    static const std::string lines = PopupMenuLines();
    return lines;
}

} // namespace sheet
