#include "app/sheet/BuiltinText.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace sheet {
namespace {

// Each key is a line "#KEY", its value lines and a lone "#", in the block's
// fixed order; "#End_Of_Ovl" stays the last line. Keep trailing blanks: some
// texts end in one (" New-line ", "-- ").
constexpr char Block[] = R"GTEX(#GI_Sys_AppTitle
ZN-DYXKest
#
#GI_Sys_AppTitleRev
ZN-DYXKest
#
#GI_Sys_Maker
Zarn Inc.
#
#GI_Sys_Dialog_FOpen
zcf
Data files (*.zcf)|*.zcf|All files (*.*)|*.*
#
#GI_Sys_TreeChangeDelay
200
#
#GI_Sys_Printer_PrintingDialog
ZN-DYXKest
Now Printing
Cancel
#
#GI_Sys_Printer_NoPrinter
No printer is found.
Install a printer or check the connection, etc.
#
#GI_Sys_Printer_FontPoints
10
#
#GI_Sys_Printer_Margins
15,10,5,5
#
#GI_Sys_Printer_FrameFont
14
#
#GI_Sys_Term_Log_FOpen
txt
Text log files (*.txt)|*.txt|All files (*.*)|*.*
Log
#
#GI_Sys_Term_Log_Status_Window
Log...
File name:
&Close
#
#GI_Sys_Term_Set_Window
Setting
 New-line 
Receive : 
Transmit : 
#
#GI_Mess_FileErr_Headline
File error.
#
#GI_Mess_FileErr_FileOpen
Cannot open the file.
#
#GI_Mess_FileErr_FileAccess
Cannot access the file.
#
#GI_Mess_FileErr_Model
Illegal data.
#
#GI_Mess_FileErr_Extra
Illegal data.
#
#GI_Mess_FileErr_MapRev
Incompatible data.
#
#GI_Mess_FileErr_Format
Illegal data.
#
#GI_Mess_FileErr_Coverage
There is not enough data.
#
#GI_Mess_FileErr_Data
Illegal data.
#
#GI_Mess_FileErr_Newer
Please update to the latest version.
#
#GI_Mess_DataError
Setting error is found.
Check the items that 'x' mark is displayed.
#
#GI_Mess_DataWarn
Setting warning is found.
Write to receiver. Are you sure?
#
#GI_Mess_Confirm_CloneWrite
Write to receiver. Are you sure?
#
#GI_Mess_CloneWrite_Succeeded
Cloning is succeeded.
#
#GI_Mess_CloneErr_Head
OK.
Cannot Clone.
Cannot access COM Port.
COM buffer overflow.
Cannot access COM port.
No answer from receiver.
Illegal data.
Data counter error.
There is not enough data.
Data overflow.
Cannot write cloning data.
Illegal information.
Illegal information.
Receiver version does not match.
Connected receiver is not compatible model.
Illegal data.
Please update to the latest version.
Cannot Clone.
#
#GI_Mess_CloneErr_Check
Check the following:
 - The port setting.
 - USB cable connections.
 - Receiver power is ON.
 - Appropriate cloning software for the receiver is being used.
 - The revision number of the receiver.
The receiver cannot be programmed with the current setting.
Please run the 'Initial Setup' again.
#
#GI_AppMess_Conv_Delete
Delete.
#
#GI_AppMess_Conv_Clear
Clear.
#
#GI_AppMess_Conv_Overwrite
Overwrite.
#
#GI_AppMess_Conv_Overflow
CH overflow.
Last channel will be deleted.
#
#GI_AppMess_Conv_Overflow_Paste
CH overflow.
Some of the copied channel contents won't be pasted in the list.
Are you sure?
#
#GI_AppMess_Confirm_AllClear
All Clear.
#
#GI_AppMess_Tv_Preset
All TV CH will be replaced with '%s' table.
Sure ?
#
#GI_AppMess_Tv_Ch_Type
ANGOLA
AUSTRALIA
CCIR
CHINA
FOT
FRANCE
INDONESIA
IRELAND
ITALY
IVORY COAST
JAPAN
MOROCCO
NEW ZEALAND
OIRT
SOUTH AFRICA
TAIWAN
U.K.
USA
#
#GI_AppMess_S_Copy
 Copied
#
#GI_AppMess_S_Paste
 Pasted
#
#GI_AppMess_S_Delete
 Deleted
#
#GI_AppMess_S_Clear
 Cleared
#
#GI_AppMess_S_Insert
 Inserted
#
#GI_AppInd_MchFuncTitle
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Program scan edge
 Bank A
 Bank B
 Bank C
 Bank D
 Bank E
 Bank F
 Bank G
 Bank H
 Bank J
 Bank K
 Bank L
 Bank M
 Bank N
 Bank O
 Bank P
 Bank Q
 Bank R
 Bank T
 Bank U
 Bank W
 Bank Y
#
#GI_AppInd_Opt_ComSel_SizeOfButtons
Cancel+++
#
#GI_AppInd_OutofCh
>>
-- 
#
#GI_AppInd_Button_OkCancel
OK
Cancel
#
#GI_AppInd_TimerOff
OFF
#
#GI_AppInd_TimerOff2
 (OFF)
#
)GTEX";

// One value of a choice list: its value, the text the list shows and, where
// the sheet cell shows another text, that text (empty: a blank cell).
struct ChoiceItem {
    int value;
    std::string_view text;
    const char* sheetText = nullptr;
};

// A choice list: one item per line, or the items running down columns of
// the given number of lines; explanations, where given, stand beside the
// items of a one-column list.
struct ChoiceList {
    std::string_view name;
    std::span<const ChoiceItem> items;
    int linesPerColumn = 0;
    bool rightAligned = false;
    std::span<const std::string_view> explanations = {};
};

constexpr ChoiceItem ModeItems[] = {{0, "LSB"}, {1, "USB"}, {3, "CW"}, {2, "AM"}, {6, "WFM"}, {5, "FM"}};
constexpr ChoiceItem Mode1300Items[] = {{2, "AM"}, {6, "WFM"}, {5, "FM"}};
constexpr ChoiceItem DvItem[] = {{7, "DV"}};
constexpr ChoiceItem P25Item[] = {{8, "P25"}};
constexpr ChoiceItem SkipItems[] = {{0, "OFF  \\_", ""}, {1, "SKIP"}, {2, "PSKIP"}};
constexpr ChoiceItem FilterSsbItems[] = {{0, "2.8k"}, {1, "6k"}};
constexpr ChoiceItem FilterAmItems[] = {{0, "2.8k"}, {1, "6k"}, {2, "15k"}, {3, "50k"}};
constexpr ChoiceItem FilterFmItems[] = {{1, "6k"}, {2, "15k"}, {3, "50k"}};
constexpr ChoiceItem FilterWfmItems[] = {{3, "50k"}, {4, "230k"}};
constexpr ChoiceItem FilterDvItems[] = {{1, "6k"}, {2, "15k"}};
constexpr ChoiceItem ToneTypeItems[] = {{0, "OFF", ""}, {1, "TSQL"}, {5, "TSQL-R"}, {2, "DTCS"}, {6, "DTCS-R"}};
constexpr ChoiceItem DupItems[] = {{0, "OFF", ""}, {1, "-DUP"}, {2, "+DUP"}};
constexpr std::string_view ToneTexts[] = {
    "67.0", "69.3", "71.0", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5", "94.8", "97.4",
    "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2",
    "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2",
    "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8",
    "250.3", "254.1"};
constexpr std::string_view StepTexts[] = {
    "1", "10", "20", "50", "100", "500", "1k", "2.5k", "5k", "6.25k", "8.33k", "9k", "10k", "12.5k", "15k",
    "20k", "25k", "30k", "50k", "100k", "125k", "150k", "200k", "500k", "1M", "10M"};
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
constexpr std::string_view P25SqlExplanations[] = {"", ": NAC", ": Selective"};
constexpr ChoiceItem DvSqlItems[] = {{0, "OFF", ""}, {1, "DSQL", "DSQL"}, {2, "CSQL", "CSQL"}};
constexpr std::string_view DvSqlExplanations[] = {"", ": Digital Call Sign Squelch", ": Digital Code Squelch"};
constexpr ChoiceItem BankGroupItems[] = {
    {255, "OFF", ""}, {0, "Bank-A", "A"}, {1, "Bank-B", "B"}, {2, "Bank-C", "C"}, {3, "Bank-D", "D"},
    {4, "Bank-E", "E"}, {5, "Bank-F", "F"}, {6, "Bank-G", "G"}, {7, "Bank-H", "H"}, {8, "Bank-J", "J"},
    {9, "Bank-K", "K"}, {10, "Bank-L", "L"}, {11, "Bank-M", "M"}, {12, "Bank-N", "N"}, {13, "Bank-O", "O"},
    {14, "Bank-P", "P"}, {15, "Bank-Q", "Q"}, {16, "Bank-R", "R"}, {17, "Bank-T", "T"}, {18, "Bank-U", "U"},
    {19, "Bank-W", "W"}, {20, "Bank-Y", "Y"}};
constexpr ChoiceItem OnOffItems[] = {{0, "OFF"}, {1, "ON"}};
constexpr ChoiceItem OnOff2Items[] = {{0, "OFF", ""}, {1, "ON"}};

// Items numbered from first, one per text; with the texts as sheet texts
// where asked.
std::vector<ChoiceItem> Numbered(std::span<const std::string_view> texts, int first, bool textAsSheetText)
{
    std::vector<ChoiceItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i)
        items.push_back({first + static_cast<int>(i), texts[i], textAsSheetText ? texts[i].data() : nullptr});
    return items;
}

std::vector<ChoiceItem> Joined(std::initializer_list<std::span<const ChoiceItem>> parts)
{
    std::vector<ChoiceItem> items;
    for (std::span<const ChoiceItem> part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return items;
}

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

void AppendList(std::string& block, const ChoiceList& list)
{
    const std::string key = "#GI_Sheet_Sel_" + std::string(list.name);
    block += key + "_Style\n";
    block += key + "_BasicCell\n";
    block += list.rightAligned ? "{($Basic)($bMn)>}\n" : "{($Basic)($bMn)}\n";
    block += key + "_Cells\n";
    const std::size_t count = list.items.size();
    const std::size_t lines = list.linesPerColumn ? static_cast<std::size_t>(list.linesPerColumn) : count;
    const std::size_t columns = (count + lines - 1) / lines;
    for (std::size_t line = 0; line < lines; ++line) {
        std::string row;
        for (std::size_t column = 0; column < columns; ++column) {
            const std::size_t index = column * lines + line;
            if (column > 0)
                row += "|{($iSp)!S!W}|";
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

// The choice lists of the channel, range and ID cells.
std::string ChoiceListLines()
{
    const std::vector<ChoiceItem> tones = Numbered(ToneTexts, 1, false);
    std::vector<ChoiceItem> steps = Numbered(StepTexts, 0, true);
    steps.push_back({26, "USER"});
    const std::vector<ChoiceItem> cloneSteps(steps.begin() + 1, steps.begin() + 25);
    const std::vector<ChoiceItem> dtcs = Numbered(DtcsTexts, 1, false);
    const std::vector<ChoiceItem> modeDv = Joined({ModeItems, DvItem});
    const std::vector<ChoiceItem> mode1300Dv = Joined({Mode1300Items, DvItem});
    const std::vector<ChoiceItem> modeP25 = Joined({ModeItems, P25Item});
    const std::vector<ChoiceItem> mode1300P25 = Joined({Mode1300Items, P25Item});
    const std::vector<ChoiceItem> modeDvP25 = Joined({ModeItems, DvItem, P25Item});
    const std::vector<ChoiceItem> mode1300DvP25 = Joined({Mode1300Items, DvItem, P25Item});
    const ChoiceList lists[] = {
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
        {"Misc_OnOff2", OnOff2Items},
    };
    std::string block;
    for (const ChoiceList& list : lists)
        AppendList(block, list);
    return block;
}

// The named attribute sets that "$" items of the cell language apply.
constexpr char CellModels[] = R"GTEX(#CellModel_ciInd
>~WHB(Font=,,clTeal,16,,fsBold,)
#CellModel_ciDat
<~WHB(Font=,,,16,,,)
#CellModel_Tchr
S^-WHB(%Flex0[@ch0])(@ch0++)(Font=,,,%180,,,)
#CellModel_TchP
S^-WHB(%Flex0[@ch0])(@ch0++)(Font=,,clRed,%180,,,)
#CellModel_Basic
<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-17,,,)(PopupMenu=GI_PMenu_Edit)
#CellModel_BasicTree
<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,,,,)
#CellModel_i0
WH(Color=clGray)(Font=,,clWhite,,,,)
#CellModel_iCR
>_WH(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iCG
<_H(Color=clGreen)(Font=,,clWhite,,,fsBold,)
#CellModel_iCT
<_H(Color=clTeal)(Font=,,clWhite,,,fsBold,)
#CellModel_iCM
<_H(Color=clMaroon)(Font=,,clWhite,,,fsBold,)
#CellModel_iCG2
<_H(Color=clGreen)(Font=,,clWhite,,,,)
#CellModel_iER
>_WH(Color=clOlive)(Font=,,clWhite,,,fsBold,)
#CellModel_iChG
<_H(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iChI
^-WH(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iChN
>-WHB(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_eWh
S<_WHB
#CellModel_cbInB
_WHB(Font=,,clTeal,,,,)
#CellModel_cbInSel
_SWHB(Font=,,clLtGray,,,,)
#CellModel_iSp
(%CT_Null.CL_Misc_Separator)
#CellModel_iQp
(%CT_Null.CL_Misc_QuarterPillar)
#CellModel_iSpL
(%CT_Null.CL_Misc_SeparatorLight)
#CellModel_iEp
B
#CellModel_tipsS
_!SWHB(Font=,,clGray,,,,)
#CellModel_bMn
<~WH(Color=clMenu)(PopupMenu=)
#CellModel_tipsM
-!SWHT(Font=,,clMaroon,,,,)
#CellModel_eGl
S<_WHB(Color=clLtGray)
#CellModel_eAq
S<_WHB(Color=clAqua)
#CellModel_eMr
S<_WHB(Color=clMaroon)
#CellModel_eYl
S<_WHB(Color=clYellow)
#End_Of_Ovl
)GTEX";

} // namespace

std::string_view BuiltinText()
{
    static const std::string block = std::string(Block) + ChoiceListLines() + CellModels;
    return block;
}

} // namespace sheet
