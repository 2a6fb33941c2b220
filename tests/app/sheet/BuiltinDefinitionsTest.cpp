/*
 * Checks the built-in text block that defines the menus, sheets and choice lists. The fixture
 * loads the block into the shared sheet::GTex() before each test, and the helpers read from there,
 * so they work only after that. A definition is a key prefix with lines under suffixes such as
 * _BasicCell and _Cells: ValueLines collects the lines of a key, and ParseRow splits a line into
 * cells that take the basic cell as parent. The tests compare the parsed cells, the raw lines and
 * the order of the keys with tables written here, so a change to the block usually needs a change
 * to a table too.
 */
#include "app/sheet/BuiltinText.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcFCache.h"
#include "app/sheet/cmcGTex.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sheet::cmcCellObj;
using testing_support::FaultMessageOf;

// The value lines of a key up to the first line that begins with '#'.
std::vector<std::string> ValueLines(const std::string& key)
{
    // Empty lines are kept as values. The '#' test is the only way out of the loop, so a key read
    // here must have another '#' line somewhere after it in the block; a key directly followed by
    // one gives an empty vector.
    std::vector<std::string> lines;
    for (int n = 0;; ++n) {
        std::string line = sheet::GTex().GetLine(key, n);
        if (!line.empty() && line.front() == '#')
            return lines;
        lines.push_back(line);
    }
}

std::vector<cmcCellObj> ParseRow(std::string row, sheet::CellCounters* counters, const cmcCellObj* parent)
{
    // ParseNext fills one cell and hands back the rest of the row, which becomes the next input
    // until nothing is left. An empty row therefore gives no cells, and a leading '|' gives an
    // empty cell 0, which is why labels are looked up in cell 1. The counters are moved on by the
    // caller's choice: the same object passed for several rows carries its count from row to row.
    std::vector<cmcCellObj> cells;
    while (!row.empty()) {
        cells.emplace_back();
        row = cells.back().ParseNext(row, counters, parent);
    }
    return cells;
}

bool IsLoopLine(const std::string& line)
{
    return !line.empty() && line.front() == ':';
}

// The clone window's sheets that show no table stand first.
constexpr const char* WindowSheets[] = {"GI_Sheet_TreeTop", "GI_Sheet_CloneInfo"};

// The order counts here, as it does in Lists and the two menu tables: the block order test builds
// its expected keys by walking these arrays. A new sheet has to go in at the place where it stands
// in the block.
constexpr const char* Sheets[] = {
    "GI_Sheet_Mch",  "GI_Sheet_CLMch", "GI_Sheet_ScanEdge", "GI_Sheet_BankCH",        "GI_Sheet_ScPg",
    "GI_Sheet_ScSk", "GI_Sheet_CLSkip", "GI_Sheet_ScAt",    "GI_Sheet_CLAuto",        "GI_Sheet_Mcm",
    "GI_Sheet_ScBk", "GI_Sheet_Common", "GI_Sheet_VoraCommon", "GI_Sheet_P25UnitIdList", "GI_Sheet_P25TGIDList",
};

// Each choice list with the number of values it offers.
struct ListSize {
    // Without the "GI_Sheet_Sel_" prefix, which ListKey puts in front. Case matters: Com_Agc and
    // Com_AGC are two separate lists.
    const char* name;
    // Counts values, not the highest number. Com_IfShift has 51 because it runs from -25 to 25,
    // and Com_Edge has 51 because "ALL" stands before P00 to P49.
    std::size_t values;
};
constexpr ListSize Lists[] = {
    {"Com_Bright", 8},         {"Com_BrightVora", 4},       {"Com_19", 9},
    {"Com_Agc", 2},            {"Com_WxCh", 10},            {"Com_Color", 3},
    {"Com_ColorVora", 2},      {"Com_Edge", 51},            {"Com_Resume", 4},
    {"Com_AutoPowerOff", 4},   {"Com_SqlDelay", 2},         {"Com_AGC", 2},
    {"Com_IfShift", 51},       {"Com_NR", 16},              {"Com_DVBaud", 2},
    {"Com_DVMonitor", 2},      {"Com_OptUniPow", 2},        {"Mch_MODE", 6},
    {"Mch_MODE_1300", 3},      {"Mch_MODE_DV", 7},          {"Mch_MODE_1300_DV", 4},
    {"Mch_MODE_P25", 7},       {"Mch_MODE_1300_P25", 4},    {"Mch_MODE_DVP25", 8},
    {"Mch_MODE_1300_DVP25", 5}, {"Mch_SKIP", 3},            {"Mch_FILTER_SSB", 2},
    {"Mch_FILTER_AM", 4},      {"Mch_FILTER_FM", 3},        {"Mch_FILTER_WFM", 2},
    {"Mch_FILTER_DV", 2},      {"Mch_TONETYPE", 5},         {"Mch_DUP", 3},
    {"Mch_TSQL", 51},          {"Mch_TS", 27},              {"CLMch_TS", 24},
    {"Mch_DTCSC", 104},        {"Mch_SCATT", 3},            {"Mch_CANCELER", 3},
    {"Mch_DTCSP", 2},          {"Mch_P25SQL", 3},           {"Mch_DSSQL", 3},
    {"Mch_Bank_Group", 22},    {"Misc_OnOff", 2},           {"Misc_OnOff_I", 2},
    {"Misc_OnOff2", 2},        {"Misc_OnOff2_I", 2},        {"Misc_YesNo", 2},
    {"Misc_YesNo2", 2},        {"Misc_YesNo2_I", 2},        {"Misc_Enable", 2},
    {"Misc_Enable2", 2},       {"Misc_Enable_I", 2},
};

// The character chart stands last among the lists; no cell reads it as one.
constexpr const char* CharacterChart = "GI_Sheet_Sel_Text";

constexpr const char* Menus[] = {
    "GI_PMenu_NoItem",     "GI_PMenu_Edit",          "GI_PMenu_UpDn",           "GI_PMenu_Delete",
    "GI_PMenu_InsertDelete", "GI_PMenu_CopyPaste",   "GI_PMenu_CopyPaste_Clr", "GI_PMenu_CopyPaste_WoDel",
    "GI_PMenu_Channel",    "GI_PMenu_Mch",
};

// The clone window's menu, the terminal window's menu, the clone window's
// tool bar and tree.
constexpr const char* WindowMenus[] = {"GI_Menu_Main", "GI_Menu_Terminal", "GI_ToolBar_Main", "GI_Tree_Main"};

std::string ListKey(const ListSize& list)
{
    return std::string("GI_Sheet_Sel_") + list.name;
}

// A definition: its key prefix, the key of its rows and whether its rows may
// use counters (sheets and lists may, menu lines may not).
struct Definition {
    std::string name;
    std::string body;
    // When false, the rows are parsed with a null counters pointer.
    bool counters;
};

std::vector<Definition> AllDefinitions()
{
    std::vector<Definition> all;
    for (const char* menu : Menus)
        all.push_back({menu, "_Body", false});
    for (const char* menu : WindowMenus)
        all.push_back({menu, "_Body", false});
    // Each definition added here must hold at least one cell that refers to something, since the
    // parse test asks for more than zero references. Of the window sheets only this one is
    // entered; GI_Sheet_TreeTop is covered by the key order alone.
    all.push_back({"GI_Sheet_CloneInfo", "_Cells", true});
    for (const char* sheetName : Sheets)
        all.push_back({sheetName, "_Cells", true});
    for (const ListSize& list : Lists)
        all.push_back({ListKey(list), "_Cells", true});
    all.push_back({CharacterChart, "_Cells", true});
    return all;
}

class BuiltinDefinitions : public ::testing::Test {
protected:
    void SetUp() override { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }
};

TEST_F(BuiltinDefinitions, EveryDefinitionParsesAndEveryReferenceNamesACellThatExists)
{
    for (const Definition& definition : AllDefinitions()) {
        // Declared outside the lambda so that the count is still there after the parse. It catches
        // what the fault message cannot: a definition without any cells raises no fault, but
        // leaves the count at 0.
        int references = 0;
        const std::string fault = FaultMessageOf([&] {
            cmcCellObj basic;
            // The basic cell is a single cell without parent or counters, so parsing it must leave
            // nothing of the line over. It then serves as parent for every cell of the definition.
            EXPECT_EQ(basic.ParseNext(sheet::GTex().GetLine(definition.name + "_BasicCell", 0), nullptr, nullptr), "");
            // One zeroed set for each definition, shared by its rows, so that numbering runs on
            // from row to row but never from one definition into the next.
            sheet::CellCounters counters{};
            for (const std::string& line : ValueLines(definition.name + definition.body)) {
                // Lines that begin with ':' are directives, such as the loop marks and the "Only_"
                // conditions, and hold no cells to parse.
                if (IsLoopLine(line))
                    continue;
                for (const cmcCellObj& cell : ParseRow(line, definition.counters ? &counters : nullptr, &basic))
                    references += cell.cell != sheet::CellNone;
            }
        });
        EXPECT_EQ(fault, "") << definition.name;
        EXPECT_GT(references, 0) << definition.name;
    }
}

TEST_F(BuiltinDefinitions, MenusSheetsAndListsStandInTheBlocksOrder)
{
    // The form has just a basic cell, a menu has two keys and a sheet or list has three. With the
    // arrays above that makes 1 + 8 + 20 + 6 + 45 + 159 + 3 = 242 keys. The window menus come
    // before the popup menus here, the other way round than in AllDefinitions, where the order has
    // no effect.
    std::vector<std::string> expected = {"GI_Form_Main_BasicCell"};
    for (const char* menu : WindowMenus)
        for (const char* suffix : {"_BasicCell", "_Body"})
            expected.push_back(std::string(menu) + suffix);
    for (const char* menu : Menus)
        for (const char* suffix : {"_BasicCell", "_Body"})
            expected.push_back(std::string(menu) + suffix);
    for (const char* sheetName : WindowSheets)
        for (const char* suffix : {"_Style", "_BasicCell", "_Cells"})
            expected.push_back(std::string(sheetName) + suffix);
    for (const char* sheetName : Sheets)
        for (const char* suffix : {"_Style", "_BasicCell", "_Cells"})
            expected.push_back(std::string(sheetName) + suffix);
    for (const ListSize& list : Lists)
        for (const char* suffix : {"_Style", "_BasicCell", "_Cells"})
            expected.push_back(ListKey(list) + suffix);
    // The suffix is made a std::string because two plain character pointers cannot be added.
    for (const char* suffix : {"_Style", "_BasicCell", "_Cells"})
        expected.push_back(CharacterChart + std::string(suffix));

    std::vector<std::string> keys;
    int allKeys = 0;
    // Reads the block itself and not sheet::GTex(), because a lookup by key tells nothing about
    // the order in which the keys stand.
    const std::string_view block = sheet::BuiltinText();
    for (std::size_t start = 0; start < block.size();) {
        // The block has to end with a line break. Without one, find gives npos for the last line,
        // and npos + 1 wraps to 0, which would start the scan again from the top.
        const std::size_t end = block.find('\n', start);
        const std::string_view line = block.substr(start, end - start);
        // A line with nothing but '#' is not counted as a key.
        allKeys += line.size() > 1 && line.starts_with('#');
        // No prefix in this list is the beginning of another, so a line is entered at most once.
        // Keys of other families only add to allKeys, which is why 322 is well above the number of
        // expected keys.
        for (const char* family : {"#GI_Form_", "#GI_Menu_", "#GI_ToolBar_", "#GI_Tree_", "#GI_PMenu_", "#GI_Sheet_"}) {
            if (line.starts_with(family))
                keys.emplace_back(line.substr(1));
        }
        start = end + 1;
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(allKeys, 322) << "the keys with the closing key";
}

// The list sheets: the rows above the loop are the fixed rows, the heading
// row has a heading over every data cell, and every data cell reads the
// sheet's table, one record a copy of the row.
struct ListSheet {
    const char* name;
    int category;
    int records;
    // Leaves out the three leading columns, so a parsed row has three cells more: 30 for
    // GI_Sheet_Mch with its 27.
    std::size_t dataColumns;
};

TEST_F(BuiltinDefinitions, ListSheetsHeadEveryColumnAndLoopOverTheirRecords)
{
    const ListSheet sheets[] = {
        {"GI_Sheet_Mch", sheet::CT_Mch, 100, 27},         {"GI_Sheet_CLMch", sheet::CT_CLMch, 100, 27},
        {"GI_Sheet_ScanEdge", sheet::CT_CLMch, 100, 27},  {"GI_Sheet_BankCH", sheet::CT_CLBankCh, 100, 26},
        {"GI_Sheet_ScPg", sheet::CT_ScPg, 50, 4},         {"GI_Sheet_ScSk", sheet::CT_ScSk, 50, 4},
        {"GI_Sheet_CLSkip", sheet::CT_CLSkip, 50, 3},     {"GI_Sheet_ScAt", sheet::CT_ScAt, 100, 8},
        {"GI_Sheet_CLAuto", sheet::CT_CLAuto, 100, 7},    {"GI_Sheet_Mcm", sheet::CT_Mcm, 25, 24},
        {"GI_Sheet_ScBk", sheet::CT_ScBk, 26, 2},         {"GI_Sheet_P25UnitIdList", sheet::CT_P25UnitIdList, 100, 3},
        {"GI_Sheet_P25TGIDList", sheet::CT_P25TGIDList, 250, 3},
    };
    for (const ListSheet& s : sheets) {
        const std::string name = s.name;
        const std::vector<std::string> lines = ValueLines(name + "_Cells");
        ASSERT_GE(lines.size(), 4u) << name;
        const std::size_t loop = lines.size() - 3;
        EXPECT_EQ(lines[loop], ":(LoopFrom " + std::to_string(s.records) + ")") << name;
        EXPECT_EQ(lines.back(), ":(LoopTo)") << name;
        // The style states the number of fixed rows a second time, as text. Adding a row above the
        // loop means raising FixedRows by one as well.
        EXPECT_NE(sheet::GTex().GetLine(name + "_Style", 0).find("(FixedRows=" + std::to_string(loop) + ")"),
                  std::string::npos)
            << name;

        cmcCellObj basic;
        basic.ParseNext(sheet::GTex().GetLine(name + "_BasicCell", 0), nullptr, nullptr);
        sheet::CellCounters counters{};
        const std::vector<cmcCellObj> headings = ParseRow(lines[loop - 2], &counters, &basic);
        const std::vector<cmcCellObj> data = ParseRow(lines[loop + 1], &counters, &basic);
        ASSERT_EQ(data.size(), s.dataColumns + 3) << name;
        EXPECT_EQ(headings.size(), data.size()) << name;
        // The four channel tables are headed "CH" and the others "No". GI_Sheet_ScanEdge counts
        // among the channel sheets because it reads CT_CLMch.
        EXPECT_EQ(headings[1].GetText(), s.category == sheet::CT_Mch || s.category == sheet::CT_Mcm ||
                                                 s.category == sheet::CT_CLMch || s.category == sheet::CT_CLBankCh
                                             ? "CH"
                                             : "No")
            << name;
        // The number column and the two one-pixel columns beside it.
        EXPECT_FALSE(data[0].HasText() || data[2].HasText()) << name;
        // The number column must refer to a cell, but its category is left open, since it may read
        // a source other than the sheet's own table: in GI_Sheet_ScPg it is CL_Misc_ChNo_0Base.
        EXPECT_NE(data[1].cell, sheet::CellNone) << name;
        for (std::size_t column = 3; column < data.size(); ++column) {
            EXPECT_EQ(data[column].category, s.category) << name << " column " << column;
            EXPECT_NE(data[column].cell, sheet::CellNone) << name << " column " << column;
            EXPECT_TRUE(data[column].IsSelectable() && data[column].HasText()) << name << " column " << column;
        }
        // The last heading and the last data cell draw no right rule.
        EXPECT_EQ(headings.back().RightRule(), 0) << name;
    }
}

// Lines the definitions give word for word.
struct ExactLine {
    const char* key;
    // Counted from 0 at the first line below the key, directives included. In GI_Sheet_ScPg_Cells
    // the loop start takes number 3, so the data row is 4.
    int line;
    const char* text;
};

TEST_F(BuiltinDefinitions, LinesAsWritten)
{
    // Neighbouring literals join into one line of the block, with no break between them. "\\_"
    // stands for a single backslash and an underscore, and "\t" for the tab that parts a menu
    // caption from its cell.
    const ExactLine lines[] = {
        {"GI_Sheet_Mch_Style", 0, "(FixedCols=3)(FixedRows=5)(MultiSelect=Line)(ColSizing)(ColorSelectLine)"},
        {"GI_Sheet_Mch_BasicCell", 0, "{($Basic)(%CT_Mch.)(PopupMenu=GI_PMenu_Mch)}"},
        {"GI_Sheet_CLMch_Style", 0,
         "(TitleColor=clNavy)(TitleFont=DEFAULT_CHARSET,,clYellow,16,,fsBold,)(TitleString= Memory CH)"
         "(FixedCols=3)(FixedRows=5)(MultiSelect=Line)(ColSizing)(ColorSelectLine)"},
        {"GI_Sheet_BankCH_BasicCell", 0, "{($Basic)(%CT_CLBankCh.)(PopupMenu=GI_PMenu_InsertDelete)}"},
        {"GI_Sheet_ScBk_Style", 0, "(FixedCols=3)(FixedRows=3)(ColSizing)(ColorSelectLine)"},
        {"GI_Sheet_P25TGIDList_Style", 0,
         "(TitleColor=clNavy)(TitleFont=DEFAULT_CHARSET,,clYellow,16,,fsBold,)(TitleString= TGID)"
         "(FixedCols=3)(FixedRows=3)(MultiSelect=Line)(ColorSelectLine)"},
        {"GI_Sheet_ScPg_Cells", 1, "|{($iChN)^!B}No||{($iChI)X}Name|{($iChI)X}Freq Low|{($iChI)X}Freq High|{($iChI)}ATT"},
        {"GI_Sheet_ScPg_Cells", 4,
         "|{($iChN)^(%CL_Misc_ChNo_0Base)}||{($eWh)<Q(%CL_ScPg_Name[0])}WWWWWWWWWWWW"
         "|{($eWh)>Q(%CL_ScPg_FreqL[0])}3299.999999|{($eWh)>Q(%CL_ScPg_FreqH[0])}3299.999999"
         "|{($eWh)<(%CL_ScPg_Att[0])}OFF"},
        {"GI_Sheet_Common_BasicCell", 0, "{($Basic)}"},
        {"GI_Sheet_Common_Cells", 1, "|{($iCG)}Beep|{+}|{+}"},
        {"GI_Sheet_Common_Cells", 3, "|{($iCR)}Key-Touch Beep||{($eWh)(%CL_Common_Beep)}WWWWWWWWWW"},
        {"GI_Sheet_Common_Cells", 6, "|{H(Font=,,,%50,,,)}\\_"},
        {"GI_Sheet_VoraCommon_Cells", 17,
         "|{($iCG)}Scan|{($iCG2)}|{($iCG2)}Main|{($iCG2)}|{($iCG2)}Sub"},
        {"GI_Sheet_VoraCommon_Cells", 19,
         "|{($iCR)}Edge||{($eWh)(%CL_Common_Edge[0])}WWWWWWWWWW|{($iQp)}|{($eWh)(%CL_Common_Edge[1])}WWWWWWWWWW"},
        {"GI_Sheet_Sel_Com_NR_Cells", 0, "{S(%Flex0[0])}OFF|{($iSp)!S!W}|{S(%Flex0[8])}8|"},
        {"GI_Sheet_Sel_Com_IfShift_Cells", 12,
         "{S(%Flex0[-13])}-13|{($iSp)!S!W}|{S(%Flex0[0])}0|{($iSp)!S!W}|{S(%Flex0[13])}+13|{($iSp)!S!W}|{!S}\\_|"},
        {"GI_Sheet_Sel_Text_Style", 0, "(FixedCols=1)(FixedRows=1)"},
        {"GI_PMenu_Edit_BasicCell", 0, "{($Basic)(%CT_PopupMenu.)}"},
        {"GI_PMenu_Edit_Body", 0, "+Edit...\t{(%CT_PopupMenu.CL_PMenu_Edit:Enter)}"},
    };
    for (const ExactLine& l : lines)
        EXPECT_EQ(sheet::GTex().GetLine(l.key, l.line), l.text) << l.key << " " << l.line;
}

TEST_F(BuiltinDefinitions, ChoiceListsOfferTheirValuesOnceEach)
{
    sheet::cmcFCache cache;
    for (const ListSize& list : Lists) {
        // Flex0 is the cell that the values of a list refer to, so separator cells such as those
        // between "OFF" and "8" in Com_NR are not items.
        const std::vector<sheet::cmcFCache::Item>& items = cache.Items(ListKey(list), sheet::Flex0);
        std::set<int32_t> numbers;
        for (const sheet::cmcFCache::Item& item : items)
            numbers.insert(item.number);
        EXPECT_EQ(items.size(), list.values) << list.name;
        // The set drops repeated numbers. Only when both sizes equal the expected count is each
        // number offered exactly once.
        EXPECT_EQ(numbers.size(), list.values) << list.name;
        // A choice list has the _Style key but no line below it: the next key has to follow at
        // once.
        EXPECT_TRUE(ValueLines(ListKey(list) + "_Style").empty()) << list.name;
    }
}

TEST_F(BuiltinDefinitions, ChoiceListsShowAndStepAsTheirCellsExpect)
{
    sheet::cmcFCache cache;
    struct Shown {
        const char* list;
        int32_t number;
        const char* text;
    };
    // The number is what a setting stores and often differs from the text. In Com_Edge 0 is "ALL",
    // so P00 is 1 and P49 is 50; Com_Bright shows 7 as "8". A value may also have an empty text,
    // as 255 has in Mch_Bank_Group.
    for (const Shown& c : {
             Shown{"GI_Sheet_Sel_Com_Bright", 7, "8"},       Shown{"GI_Sheet_Sel_Com_WxCh", 9, "10"},
             Shown{"GI_Sheet_Sel_Com_Edge", 0, "ALL"},        Shown{"GI_Sheet_Sel_Com_Edge", 1, "P00"},
             Shown{"GI_Sheet_Sel_Com_Edge", 50, "P49"},       Shown{"GI_Sheet_Sel_Com_IfShift", -25, "-25"},
             Shown{"GI_Sheet_Sel_Com_IfShift", 0, "0"},       Shown{"GI_Sheet_Sel_Com_IfShift", 25, "+25"},
             Shown{"GI_Sheet_Sel_Com_NR", 0, "OFF"},          Shown{"GI_Sheet_Sel_Com_NR", 15, "15"},
             Shown{"GI_Sheet_Sel_Com_AGC", 2, "SLOW"},        Shown{"GI_Sheet_Sel_Com_AutoPowerOff", 3, "120min"},
             Shown{"GI_Sheet_Sel_Misc_OnOff_I", 0, "ON"},     Shown{"GI_Sheet_Sel_Misc_OnOff2_I", 1, ""},
             Shown{"GI_Sheet_Sel_Misc_YesNo2", 0, ""},        Shown{"GI_Sheet_Sel_Misc_Enable_I", 1, "Disable"},
             Shown{"GI_Sheet_Sel_Mch_Bank_Group", 255, ""},   Shown{"GI_Sheet_Sel_Mch_Bank_Group", 20, "Y"},
             Shown{"GI_Sheet_Sel_Com_ColorVora", 1, "Green"}, Shown{"GI_Sheet_Sel_Com_Resume", 4, "error"},
         })
        EXPECT_EQ(cache.GetText(c.list, sheet::Flex0, c.number), c.text) << c.list << " " << c.number;

    struct Step {
        const char* list;
        int32_t from;
        int delta;
        int32_t to;
    };
    // Stepping past an end goes round to the other one: Com_Edge from 0 down to 50, Com_IfShift
    // from 25 up to -25. CLMch_TS goes from 24 to 1 and not to 0, because the step moves among the
    // numbers the list offers and does not do plain arithmetic.
    for (const Step& c : {Step{"GI_Sheet_Sel_Com_Edge", 0, -1, 50}, Step{"GI_Sheet_Sel_Com_Edge", 12, 1, 13},
                          Step{"GI_Sheet_Sel_Com_IfShift", 25, 1, -25}, Step{"GI_Sheet_Sel_Com_NR", 7, 1, 8},
                          Step{"GI_Sheet_Sel_CLMch_TS", 24, 1, 1}}) {
        // Step writes the new number into its argument, so it gets a copy and c.from stays
        // available for the message.
        int32_t number = c.from;
        // The text is fetched first, so the step starts from a value this cache has just shown.
        // Stepping without that call is not covered here.
        cache.GetText(c.list, sheet::Flex0, number);
        EXPECT_TRUE(cache.Step(c.list, sheet::Flex0, number, c.delta));
        EXPECT_EQ(number, c.to) << c.list << " from " << c.from;
    }
}

TEST_F(BuiltinDefinitions, TheCharacterChartNumbersItsCellsFromSixteenOnward)
{
    // As a sheet lays it out: one set of counters for all its rows.
    cmcCellObj basic;
    basic.ParseNext(sheet::GTex().GetLine("GI_Sheet_Sel_Text_BasicCell", 0), nullptr, nullptr);
    sheet::CellCounters counters{};
    const std::vector<std::string> lines = ValueLines("GI_Sheet_Sel_Text_Cells");
    ASSERT_EQ(lines.size(), 16u);
    // The heading row has to be parsed before the others, since it goes through the same counters
    // and the numbers below depend on their state.
    EXPECT_EQ(ParseRow(lines[0], &counters, &basic).size(), 32u);
    std::vector<int32_t> codes;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<cmcCellObj> cells = ParseRow(lines[line], &counters, &basic);
        ASSERT_EQ(cells.size(), 32u) << line;
        // The 15 rows below the heading have 480 cells, and half of them, 240, refer to Flex0 and
        // carry a code. The rest are passed over.
        for (const cmcCellObj& cell : cells)
            if (cell.cell == sheet::Flex0)
                codes.push_back(cell.number);
    }
    // Stops the test here when the count is wrong, because front and back must not be called on an
    // empty vector. The figures agree: 16 + 240 - 1 = 255.
    ASSERT_EQ(codes.size(), 240u);
    EXPECT_EQ(codes.front(), 16);
    EXPECT_EQ(codes.back(), 255);
}

// The caption, cell, category and shortcut of every item of a menu.
struct MenuItem {
    // Keeps the leading '+' of the line; a separator has the caption "+-".
    std::string caption;
    int cell;
    int category;
    std::string shortcut;

    // Compares all four members, which lets whole menus be compared as vectors, order included.
    bool operator==(const MenuItem&) const = default;
};

// GoogleTest finds this through the namespace of MenuItem and uses it in failure messages, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const MenuItem& item, std::ostream* os)
{
    *os << item.caption << " " << item.cell << " " << item.category << " " << item.shortcut;
}

std::vector<MenuItem> MenuItems(const std::string& menu)
{
    cmcCellObj basic;
    basic.ParseNext(sheet::GTex().GetLine(menu + "_BasicCell", 0), nullptr, nullptr);
    std::vector<MenuItem> items;
    for (const std::string& line : ValueLines(menu + "_Body")) {
        cmcCellObj cell;
        cell.ParseNext(line, nullptr, &basic);
        // The line "+Edit...\t{(%CT_PopupMenu.CL_PMenu_Edit:Enter)}" gives the caption "+Edit...",
        // the cell CL_PMenu_Edit, the category CT_PopupMenu and, from behind the colon, the
        // shortcut "Enter". An item without a parameter gets an empty shortcut.
        items.push_back({cell.GetText(), cell.cell, cell.category, cell.parameter.value_or("")});
    }
    return items;
}

TEST_F(BuiltinDefinitions, PopupMenusCarryTheirItemsCellsAndShortcuts)
{
    using namespace sheet;
    const MenuItem separator{"+-", CellNone, CT_PopupMenu, ""};
    const MenuItem edit{"+Edit...", CL_PMenu_Edit, CT_PopupMenu, "Enter"};
    const MenuItem copy{"+Copy", CL_PMenu_Copy, CT_PopupMenu, "Ctrl+C"};
    const MenuItem paste{"+Paste", CL_PMenu_Paste, CT_PopupMenu, "Ctrl+V"};
    const MenuItem up{"+Up", CL_PMenu_CarryUp, CT_PopupMenu, "Ctrl+Up"};
    const MenuItem down{"+Down", CL_PMenu_CarryDown, CT_PopupMenu, "Ctrl+Down"};
    const MenuItem clear{"+Clear", CL_PMenu_Clear, CT_PopupMenu, ""};
    const MenuItem del{"+Delete", CL_PMenu_Delete, CT_PopupMenu, "Del"};
    const MenuItem insert{"+Insert", CL_PMenu_Insert, CT_PopupMenu, "Ins"};
    EXPECT_EQ(MenuItems("GI_PMenu_Mch"),
              (std::vector<MenuItem>{edit, separator, {"+RX Entry", CL_PMenu_RxEntry, CT_PopupMenu, ""},
                                     {"+MW", CL_PMenu_MemoryWrite, CT_PopupMenu, ""}, separator, copy, paste,
                                     separator, up, down, separator, clear, del, insert}));
    EXPECT_EQ(MenuItems("GI_PMenu_InsertDelete"),
              (std::vector<MenuItem>{edit, separator, up, down, separator, clear, del, insert}));
    // The last item looks like the shared del, with the same caption and shortcut, but it refers
    // to CL_PMenu_Clear and not to CL_PMenu_Delete, so it is spelled out.
    EXPECT_EQ(MenuItems("GI_PMenu_CopyPaste"),
              (std::vector<MenuItem>{edit, separator, copy, paste, separator, up, down, separator,
                                     {"+Delete", CL_PMenu_Clear, CT_PopupMenu, "Del"}}));
    EXPECT_EQ(MenuItems("GI_PMenu_NoItem"),
              (std::vector<MenuItem>{{"+No item", CL_PMenu_NoItem, CT_PopupMenu, ""}}));
}

// The group names and item labels a common-settings sheet shows when only
// the given "Only_" conditions hold: a condition that fails skips its lines.
std::vector<std::string> ShownLabels(const std::string& sheetName, const std::set<std::string>& held)
{
    const std::vector<std::string> lines = ValueLines(sheetName + "_Cells");
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The condition's name begins after the seven characters of ":(Only_" and ends at the
        // blank; behind the blank stands the number of lines it governs. For a line such as
        // ":(Only_DSP 4)" with DSP not held, i moves on by 4 and the loop's own increment then
        // leaves the block. Conditions inside a skipped block count as lines and are never looked
        // at. A condition that holds drops only its own line.
        if (line.starts_with(":(Only_")) {
            const std::size_t blank = line.find(' ');
            if (!held.contains(line.substr(7, blank - 7)))
                i += std::stoul(line.substr(blank + 1));
            continue;
        }
        // Only the texts are wanted, so the row is parsed without counters and without the sheet's
        // basic cell.
        const std::vector<cmcCellObj> cells = ParseRow(line, nullptr, nullptr);
        // Cell 1 holds the label, and a single blank does not count as one. A group line with a
        // name is listed by that name; only one without is entered as "(group)", found by its
        // ($iCG) mark in the raw line.
        if (cells.size() > 1 && cells[1].HasText() && cells[1].GetText() != " ")
            labels.push_back(cells[1].GetText());
        else if (line.find("($iCG)") != std::string::npos)
            labels.emplace_back("(group)");
    }
    return labels;
}

TEST_F(BuiltinDefinitions, CommonSettingsSkipTheGroupsOfMissingUnits)
{
    // "Current" is held in both calls for this sheet, and "Comment" closes both results.
    const std::vector<std::string> voraBare = ShownLabels("GI_Sheet_VoraCommon", {"Current"});
    EXPECT_EQ(voraBare,
              (std::vector<std::string>{"Beep", "Key-Touch Beep", "Beep Level", "Display", "Bright", "Color",
                                        "LCD Contrast", "Memory Name", "Scan", "Edge", "Resume", "Skip Area",
                                        "Skip Scan", "Bank Link", "Link", "ABCDEFG", "HJKLMNO", "PQRTUWY", "Others",
                                        "Auto Power OFF", "Squelch Delay", "NB", "AGC", "AFC", "IF-SHIFT",
                                        "Single Watch", "Diversity", "(group)", "Comment"}));
    const std::vector<std::string> voraFull =
        ShownLabels("GI_Sheet_VoraCommon", {"USA", "DSP", "DV", "P25", "DorP", "Current"});
    // The bare sheet shows 29 labels and the five further conditions add 17, so 46 are expected. A
    // label added under one of these conditions changes the sum.
    EXPECT_EQ(voraFull.size(), voraBare.size() + 3 + 3 + 7 + 3 + 1);
    EXPECT_EQ(voraFull.back(), "Comment");
    EXPECT_EQ(voraFull[voraFull.size() - 3], "Option Setmode");

    const std::vector<std::string> single = ShownLabels("GI_Sheet_Common", {"USA", "DSP"});
    EXPECT_EQ(single.back(), "IF-SHIFT");
    // Counts the difference to a sheet with no condition held, so labels outside the conditions
    // can be added without touching the 6.
    EXPECT_EQ(single.size(), ShownLabels("GI_Sheet_Common", {}).size() + 6);
}

} // namespace
