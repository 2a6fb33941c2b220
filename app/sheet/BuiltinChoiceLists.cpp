/*
 * Writes the text definitions of the drop-down choice lists and of a character chart. Constant
 * tables hold the short lists and the texts of the long ones; BuiltinChoiceListLines turns the
 * long texts into numbered items, joins mode lists out of shared parts and gathers the results in
 * one table of names. AppendList then writes that table list by list, with ItemCell giving the
 * single cells. The lists only point at their items and texts, so the local vectors have to stay
 * alive until the block is written. Nothing is kept between calls: a call builds the whole string
 * anew.
 */
#include "app/sheet/BuiltinChoiceLists.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {
namespace {

// One value of a choice list: its value, the text the list shows and, where
// the sheet cell shows another text, that text (empty: a blank cell).
struct ChoiceItem {
    int value;
    // Written as it stands behind the cell's braces, so an escape such as "\_" has to be in the
    // table already.
    std::string_view text;
    // Null and empty differ: null writes no ':' part at all, an empty string writes a ':' with
    // nothing after it. The text must end in a zero character, because ItemCell walks it as a C
    // string.
    const char* sheetText = nullptr;
};

// A choice list: one item per line, or the items running down columns of
// the given number of lines; explanations, where given, stand beside the
// items of a one-column list.
struct ChoiceList {
    std::string_view name;
    // A view, not a copy: the table or vector behind it must outlive the ChoiceList.
    std::span<const ChoiceItem> items;
    // 0 means one column as long as the list.
    int linesPerColumn = 0;
    bool rightAligned = false;
    // Read by line number, so a list with explanations needs one for every line; an empty one is
    // written as "\_".
    std::span<const std::string_view> explanations = {};
};

// The items stand in the order shown, not in that of their values: CW is 3 and comes before AM,
// which is 2. The value and not the position goes into the cell, so lines can change places as
// long as they keep their numbers.
constexpr ChoiceItem ModeItems[] = {{0, "LSB"}, {1, "USB"}, {3, "CW"}, {2, "AM"}, {6, "WFM"}, {5, "FM"}};
constexpr ChoiceItem Mode1300Items[] = {{2, "AM"}, {6, "WFM"}, {5, "FM"}};
constexpr ChoiceItem DvItem[] = {{7, "DV"}};
constexpr ChoiceItem P25Item[] = {{8, "P25"}};
constexpr ChoiceItem SkipItems[] = {{0, "OFF  \\_", ""}, {1, "SKIP"}, {2, "PSKIP"}};
// The five filter lists share one numbering (1 is 6k and 3 is 50k wherever they occur). A shorter
// list leaves entries out and does not count again from 0, which is why the FM list starts at 1
// and the WFM list at 3.
constexpr ChoiceItem FilterSsbItems[] = {{0, "2.8k"}, {1, "6k"}};
constexpr ChoiceItem FilterAmItems[] = {{0, "2.8k"}, {1, "6k"}, {2, "15k"}, {3, "50k"}};
constexpr ChoiceItem FilterFmItems[] = {{1, "6k"}, {2, "15k"}, {3, "50k"}};
constexpr ChoiceItem FilterWfmItems[] = {{3, "50k"}, {4, "230k"}};
constexpr ChoiceItem FilterDvItems[] = {{1, "6k"}, {2, "15k"}};
constexpr ChoiceItem ToneTypeItems[] = {{0, "OFF", ""}, {1, "TSQL"}, {5, "TSQL-R"}, {2, "DTCS"}, {6, "DTCS-R"}};
constexpr ChoiceItem DupItems[] = {{0, "OFF", ""}, {1, "-DUP"}, {2, "+DUP"}};
// The position gives the value: Mch_TSQL numbers these 51 texts from 1, so "67.0" is 1 and "254.1"
// is 51. A text put in or taken out shifts the values of those after it.
constexpr std::string_view ToneTexts[] = {
    "67.0", "69.3", "71.0", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5", "94.8", "97.4",
    "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2",
    "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2",
    "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8",
    "250.3", "254.1"};
// Numbered from 0 to 25. The USER entry takes 26 by hand further down, so one more step here would
// collide with it and would also move the cut made for the clone list.
constexpr std::string_view StepTexts[] = {
    "1", "10", "20", "50", "100", "500", "1k", "2.5k", "5k", "6.25k", "8.33k", "9k", "10k", "12.5k", "15k",
    "20k", "25k", "30k", "50k", "100k", "125k", "150k", "200k", "500k", "1M", "10M"};
// 104 codes, numbered from 1. They are texts and not numbers, which keeps the leading zero of
// codes such as "023".
constexpr std::string_view DtcsTexts[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};
constexpr ChoiceItem ScanAttItems[] = {{2, "-"}, {0, "OFF"}, {1, "ON"}};
constexpr ChoiceItem CancellerItems[] = {{0, "OFF", ""}, {1, "MSK"}, {2, "TRAIN"}};
constexpr ChoiceItem DtcsPolarityItems[] = {{0, "Normal"}, {1, "Reverse"}};
constexpr ChoiceItem P25SqlItems[] = {{0, "OFF", ""}, {1, "NAC", "NAC"}, {2, "Sel", "Sel"}};
// Runs parallel to P25SqlItems: the empty first entry stands beside OFF. The two tables must keep
// the same length and order.
constexpr std::string_view P25SqlExplanations[] = {"", ": NAC", ": Selective"};
constexpr ChoiceItem DvSqlItems[] = {{0, "OFF", ""}, {1, "DSQL", "DSQL"}, {2, "CSQL", "CSQL"}};
constexpr std::string_view DvSqlExplanations[] = {"", ": Digital Call Sign Squelch", ": Digital Code Squelch"};
// OFF is 255, which leaves 0 free for bank A. The banks count on to 20 for Y, over a row of
// letters without I, S, V, X and Z, so a value is a place in that row and not in the alphabet.
constexpr ChoiceItem BankGroupItems[] = {
    {255, "OFF", ""}, {0, "Bank-A", "A"}, {1, "Bank-B", "B"}, {2, "Bank-C", "C"}, {3, "Bank-D", "D"},
    {4, "Bank-E", "E"}, {5, "Bank-F", "F"}, {6, "Bank-G", "G"}, {7, "Bank-H", "H"}, {8, "Bank-J", "J"},
    {9, "Bank-K", "K"}, {10, "Bank-L", "L"}, {11, "Bank-M", "M"}, {12, "Bank-N", "N"}, {13, "Bank-O", "O"},
    {14, "Bank-P", "P"}, {15, "Bank-Q", "Q"}, {16, "Bank-R", "R"}, {17, "Bank-T", "T"}, {18, "Bank-U", "U"},
    {19, "Bank-W", "W"}, {20, "Bank-Y", "Y"}};
constexpr ChoiceItem OnOffItems[] = {{0, "OFF"}, {1, "ON"}};
// OFF still comes first, but it is 1 here and ON is 0.
constexpr ChoiceItem OnOffInvertedItems[] = {{1, "OFF"}, {0, "ON"}};
// Same values as OnOffItems, but OFF leaves the sheet cell blank. YesNo2Items and Enable2Items
// relate to their plain lists in the same way.
constexpr ChoiceItem OnOff2Items[] = {{0, "OFF", ""}, {1, "ON"}};
constexpr ChoiceItem OnOff2InvertedItems[] = {{1, "OFF", ""}, {0, "ON"}};
constexpr ChoiceItem YesNoItems[] = {{0, "No"}, {1, "Yes"}};
constexpr ChoiceItem YesNo2Items[] = {{0, "No", ""}, {1, "Yes"}};
constexpr ChoiceItem YesNo2InvertedItems[] = {{1, "No", ""}, {0, "Yes"}};
constexpr ChoiceItem EnableItems[] = {{0, "Disable"}, {1, "Enable"}};
constexpr ChoiceItem Enable2Items[] = {{0, "Disable", ""}, {1, "Enable"}};
constexpr ChoiceItem EnableInvertedItems[] = {{1, "Disable"}, {0, "Enable"}};
constexpr ChoiceItem AgcItems[] = {{0, "SLOW"}, {1, "FAST"}};
// SLOW is 2 here but 0 in AgcItems, while FAST is 1 in both, so the two tables cannot stand in for
// each other. Their list names, Com_AGC and Com_Agc, differ only in case.
constexpr ChoiceItem AgcFastFirstItems[] = {{1, "FAST"}, {2, "SLOW"}};
constexpr ChoiceItem ColorItems[] = {{0, "Amber"}, {1, "Yellow"}, {2, "Green"}};
// Green is 1 here and 2 in ColorItems.
constexpr ChoiceItem ColorVoraItems[] = {{0, "Amber"}, {1, "Green"}};
constexpr ChoiceItem ResumeItems[] = {{0, "T-5"}, {1, "T-10"}, {2, "T-15"}, {3, "Pause"}};
constexpr ChoiceItem AutoPowerOffItems[] = {{0, "OFF"}, {1, "30min"}, {2, "60min"}, {3, "120min"}};
constexpr ChoiceItem SqlDelayItems[] = {{0, "Short"}, {1, "Long"}};
constexpr ChoiceItem DvBaudItems[] = {{0, "4800"}, {1, "9600"}};
constexpr ChoiceItem DvMonitorItems[] = {{0, "Digital"}, {1, "Analog"}};
constexpr ChoiceItem OptionPowerItems[] = {{0, "Auto"}, {1, "ON"}};
constexpr ChoiceItem NrOffItem[] = {{0, "OFF"}};
constexpr ChoiceItem EdgeAllItem[] = {{0, "ALL"}};
constexpr std::string_view CountTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};

// Items numbered from first, one per text; with the texts as sheet texts
// where asked.
std::vector<ChoiceItem> Numbered(std::span<const std::string_view> texts, int first, bool textAsSheetText)
{
    // For sheet texts only the pointer of the view is handed on, without its length, so the texts
    // must be zero-terminated, as string literals are. The items go on pointing at the characters,
    // while the array of views itself may be a temporary.
    std::vector<ChoiceItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i)
        items.push_back({first + static_cast<int>(i), texts[i], textAsSheetText ? texts[i].data() : nullptr});
    return items;
}

// The texts of a run of values, each value given by format.
template <typename Format>
std::vector<std::string> Texts(int first, int last, Format format)
{
    std::vector<std::string> texts;
    // Both ends are included: 0 to 49 gives 50 texts. A last value below first gives none.
    for (int value = first; value <= last; ++value)
        texts.push_back(format(value));
    return texts;
}

// The views point into the strings of the vector passed in, which must therefore outlive the items
// made from them. That is why edgeTexts and shiftTexts are named variables below and not
// temporaries.
std::vector<std::string_view> ViewsOf(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

// Copies the items part after part, so the parts may be temporaries of the calling expression.
// Equal values in two parts are not looked for.
std::vector<ChoiceItem> Joined(std::initializer_list<std::span<const ChoiceItem>> parts)
{
    std::vector<ChoiceItem> items;
    for (std::span<const ChoiceItem> part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return items;
}

// The step 2.5k with value 7 gives "{S(%Flex0[7]:2\.5k)}2.5k": the dot is escaped inside the
// reference but not in the text behind the braces. An item without a sheet text, such as USB,
// gives "{S(%Flex0[1])}USB".
std::string ItemCell(const ChoiceItem& item)
{
    std::string cell = "{S(%Flex0[" + std::to_string(item.value) + "]";
    if (item.sheetText) {
        // A '.' in the reference would end a category name.
        cell += ':';
        for (const char* c = item.sheetText; *c; ++c)
            cell += *c == '.' ? std::string("\\.") : std::string(1, *c);
    }
    return cell + ")}" + std::string(item.text);
}

// Appends the three keys of one list, its lines and the closing "#". The list needs at least one
// item or a line count, because the number of lines is a divisor below.
void AppendList(std::string& block, const ChoiceList& list)
{
    const std::string key = "#GI_Sheet_Sel_" + std::string(list.name);
    block += key + "_Style\n";
    block += key + "_BasicCell\n";
    block += list.rightAligned ? "{($Basic)($bMn)>}\n" : "{($Basic)($bMn)}\n";
    block += key + "_Cells\n";
    const std::size_t count = list.items.size();
    const std::size_t lines = list.linesPerColumn ? static_cast<std::size_t>(list.linesPerColumn) : count;
    // Rounds up: 51 tones at 13 lines give (51 + 12) / 13 = 4 columns, with one of the 52 places
    // left over.
    const std::size_t columns = (count + lines - 1) / lines;
    for (std::size_t line = 0; line < lines; ++line) {
        std::string row;
        for (std::size_t column = 0; column < columns; ++column) {
            // Items run down the columns: for the tones the first line takes items 0, 13, 26 and
            // 39, which are 67.0, 100.0, 156.7 and 196.6.
            const std::size_t index = column * lines + line;
            if (column > 0)
                row += "|{($iSp)!S!W}|";
            // A place behind the last item gets a filler, so that the lines of a list have the
            // same number of cells. For the tones this is item 51, at the end of the last line.
            row += index < count ? ItemCell(list.items[index]) : "{!S}\\_";
        }
        if (!list.explanations.empty())
            row += "|{($tipsM)}" + (list.explanations[line].empty() ? std::string("\\_") : std::string(list.explanations[line]));
        if (columns > 1)
            row += "|";
        block += row + "\n";
    }
    block += "#\n";
}

// The character chart: a heading line that sets counter 0 to the first
// code, then sixteen codes a line, each followed by a separator; the first
// line of codes (the control characters 16 to 31) in red.
std::string CharacterChartLines()
{
    std::string block = "#GI_Sheet_Sel_Text_Style\n(FixedCols=1)(FixedRows=1)\n";
    block += "#GI_Sheet_Sel_Text_BasicCell\n{($Basic)(PopupMenu=GI_PMenu_NoItem)}\n";
    block += "#GI_Sheet_Sel_Text_Cells\n";
    block += "{(@ch0=16)HB(Font=,,clMaroon,%90,,,)}[Space Key]:Pickup, [Enter]:Finish";
    // The heading text and 31 "{+}" cells make 32 places, the width of the code lines below with
    // their sixteen pairs of code and separator.
    for (int i = 0; i < 31; ++i)
        block += "|{+}";
    block += "\n";
    // 15 lines of 16 codes continue from the start value 16 up to 255.
    for (int line = 0; line < 15; ++line) {
        const std::string cell = line == 0 ? "{($TchP)}|{($iSp)}|" : "{($Tchr)}|{($iSp)}|";
        for (int i = 0; i < 16; ++i)
            block += cell;
        block += "\n";
    }
    return block + "#\n";
}

} // namespace

std::string BuiltinChoiceListLines()
{
    const std::span<const std::string_view> counts = CountTexts;
    // The values start at 0 although the texts start at "1": the last brightness, "8", has the
    // value 7.
    const std::vector<ChoiceItem> bright = Numbered(counts.first(8), 0, false);
    const std::vector<ChoiceItem> brightVora = Numbered(counts.first(4), 0, false);
    const std::vector<ChoiceItem> oneToNine = Numbered(counts.first(9), 0, false);
    const std::vector<ChoiceItem> wxChannels = Numbered(counts.first(10), 0, false);
    const std::vector<std::string> edgeTexts = Texts(0, 49, [](int n) { return (n < 10 ? "P0" : "P") + std::to_string(n); });
    // ALL keeps 0, so the edge texts are one ahead of their numbers: "P00" is 1 and "P49" is 50.
    const std::vector<ChoiceItem> edges = Joined({EdgeAllItem, Numbered(ViewsOf(edgeTexts), 1, false)});
    const std::vector<std::string> shiftTexts =
        Texts(-25, 25, [](int n) { return (n > 0 ? "+" : "") + std::to_string(n); });
    // Starting at -25 makes the value equal to the number shown. Only positive numbers need the
    // "+" from the format; 0 has no sign.
    const std::vector<ChoiceItem> shifts = Numbered(ViewsOf(shiftTexts), -25, false);
    // OFF is 0, and the texts "1" to "15" follow with the values 1 to 15.
    const std::vector<ChoiceItem> noiseReduction = Joined({NrOffItem, Numbered(counts, 1, false)});
    const std::vector<ChoiceItem> tones = Numbered(ToneTexts, 1, false);
    std::vector<ChoiceItem> steps = Numbered(StepTexts, 0, true);
    steps.push_back({26, "USER"});
    // Takes positions 1 to 24, "10" to "1M", so "1", "10M" and USER are left out. The items keep
    // their values from the full list: "10" is still 1.
    const std::vector<ChoiceItem> cloneSteps(steps.begin() + 1, steps.begin() + 25);
    const std::vector<ChoiceItem> dtcs = Numbered(DtcsTexts, 1, false);
    const std::vector<ChoiceItem> modeDv = Joined({ModeItems, DvItem});
    const std::vector<ChoiceItem> mode1300Dv = Joined({Mode1300Items, DvItem});
    const std::vector<ChoiceItem> modeP25 = Joined({ModeItems, P25Item});
    const std::vector<ChoiceItem> mode1300P25 = Joined({Mode1300Items, P25Item});
    const std::vector<ChoiceItem> modeDvP25 = Joined({ModeItems, DvItem, P25Item});
    const std::vector<ChoiceItem> mode1300DvP25 = Joined({Mode1300Items, DvItem, P25Item});
    // The name becomes the middle of the list's keys, and the number after the items is the count
    // of lines per column. The entries refer to the vectors above, so this table must not leave
    // the function.
    const ChoiceList lists[] = {
        {"Com_Bright", bright},
        {"Com_BrightVora", brightVora},
        {"Com_19", oneToNine},
        {"Com_Agc", AgcItems},
        {"Com_WxCh", wxChannels},
        {"Com_Color", ColorItems},
        {"Com_ColorVora", ColorVoraItems},
        {"Com_Edge", edges, 13},
        {"Com_Resume", ResumeItems},
        {"Com_AutoPowerOff", AutoPowerOffItems},
        {"Com_SqlDelay", SqlDelayItems},
        {"Com_AGC", AgcFastFirstItems},
        {"Com_IfShift", shifts, 13},
        {"Com_NR", noiseReduction, 8},
        {"Com_DVBaud", DvBaudItems},
        {"Com_DVMonitor", DvMonitorItems},
        {"Com_OptUniPow", OptionPowerItems},
        {"Mch_MODE", ModeItems},
        {"Mch_MODE_1300", Mode1300Items},
        {"Mch_MODE_DV", modeDv},
        {"Mch_MODE_1300_DV", mode1300Dv},
        {"Mch_MODE_P25", modeP25},
        {"Mch_MODE_1300_P25", mode1300P25},
        {"Mch_MODE_DVP25", modeDvP25},
        {"Mch_MODE_1300_DVP25", mode1300DvP25},
        {"Mch_SKIP", SkipItems},
        {"Mch_FILTER_SSB", FilterSsbItems},
        {"Mch_FILTER_AM", FilterAmItems},
        {"Mch_FILTER_FM", FilterFmItems},
        {"Mch_FILTER_WFM", FilterWfmItems},
        {"Mch_FILTER_DV", FilterDvItems},
        {"Mch_TONETYPE", ToneTypeItems},
        {"Mch_DUP", DupItems},
        {"Mch_TSQL", tones, 13, true},
        {"Mch_TS", steps, 9},
        {"CLMch_TS", cloneSteps, 9},
        {"Mch_DTCSC", dtcs, 21},
        {"Mch_SCATT", ScanAttItems},
        {"Mch_CANCELER", CancellerItems},
        {"Mch_DTCSP", DtcsPolarityItems},
        {"Mch_P25SQL", P25SqlItems, 0, false, P25SqlExplanations},
        {"Mch_DSSQL", DvSqlItems, 0, false, DvSqlExplanations},
        {"Mch_Bank_Group", BankGroupItems},
        {"Misc_OnOff", OnOffItems},
        {"Misc_OnOff_I", OnOffInvertedItems},
        {"Misc_OnOff2", OnOff2Items},
        {"Misc_OnOff2_I", OnOff2InvertedItems},
        {"Misc_YesNo", YesNoItems},
        {"Misc_YesNo2", YesNo2Items},
        {"Misc_YesNo2_I", YesNo2InvertedItems},
        {"Misc_Enable", EnableItems},
        {"Misc_Enable2", Enable2Items},
        {"Misc_Enable_I", EnableInvertedItems},
    };
    std::string block;
    for (const ChoiceList& list : lists)
        AppendList(block, list);
    return block + CharacterChartLines();
}

} // namespace sheet
