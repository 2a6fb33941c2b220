/*
 * Exercises the small language in which sheet cells are written: brace groups with references,
 * attributes, fonts, flags and counters, followed by the cell's text. ParseNext takes one cell off
 * the front of a row and returns the rest, optionally starting from a parent cell and stepping
 * shared counters. Cell models are read from the global text table, so the fixture fills that
 * table before each test. The last test turns to cmcFCache, which looks up and steps through the
 * choice lists of the same table.
 */
#include "app/sheet/cmcCellObj.h"

#include "app/sheet/BuiltinText.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/cmcFCache.h"
#include "app/sheet/cmcGTex.h"
#include "support/InternalFaultTrap.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sheet::cmcCellObj;
using testing_support::FaultMessageOf;

constexpr core::ColorValue clGray = 0x808080;
constexpr core::ColorValue clMenu = 0x80000004;

class CellLanguage : public ::testing::Test {
protected:
    void SetUp() override { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }

    // Every cell of the row, parsed under the parent.
    std::vector<cmcCellObj> Row(std::string row, const cmcCellObj* parent = nullptr)
    {
        // ParseNext returns what follows the cell it took, and the loop ends once nothing is left.
        // A bar at the very end therefore closes the last cell and does not open another.
        std::vector<cmcCellObj> cells;
        while (!row.empty()) {
            cells.emplace_back();
            row = cells.back().ParseNext(row, &counters, parent);
        }
        return cells;
    }

    cmcCellObj One(const std::string& text, const cmcCellObj* parent = nullptr)
    {
        cmcCellObj cell;
        // An empty rest proves that the text was a single cell; an unescaped bar inside it would
        // leave something over.
        EXPECT_EQ(cell.ParseNext(text, &counters, parent), "");
        return cell;
    }

    // Starts at zero for each test and is shared by the Row and One calls within it, so a counter
    // set by one parse is still set for the next.
    sheet::CellCounters counters{};
};

// One text and what parsing it must give. The low two bits of look hold the horizontal alignment
// and the next two the vertical one, so 2 | 2 << 2 in a row below stands for 2 in both; the rule
// flags are added to that.
struct ParseCase {
    const char* name;
    const char* text;
    int category;
    int cell;
    int number;
    const char* parameter;   // nullptr: none
    const char* cellText;    // nullptr: none
    uint8_t look;
    uint8_t behaviour;
};
using testing_support::PrintTo;

class CellLanguageCases : public CellLanguage, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(CellLanguageCases, ParsesTheReferenceFlagsAndText)
{
    const ParseCase& c = GetParam();
    const cmcCellObj cell = One(c.text);
    EXPECT_EQ(cell.category, c.category);
    EXPECT_EQ(cell.cell, c.cell);
    EXPECT_EQ(cell.number, c.number);
    EXPECT_EQ(cell.parameter.value_or("(none)"), c.parameter ? c.parameter : "(none)");
    EXPECT_EQ(cell.HasText() ? cell.GetText() : "(none)", c.cellText ? c.cellText : "(none)");
    EXPECT_EQ(cell.lookFlags, c.look);
    EXPECT_EQ(cell.behaviourFlags, c.behaviour);
}

constexpr int None = sheet::CategoryNone;
// In AlignmentsRulesAndNegations the later !S and !W take back the S and W before them, so neither
// the selectable nor the widen flag is expected, while X leaves its 1 in the behaviour flags. An
// exclamation mark in front of an alignment has no such effect, as the row after it shows.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellLanguageCases,
    ::testing::Values(
        ParseCase{"SelectableItemWithEscapedParameter", "{S(%Flex0[ 7]:2\\.5k)} 2.5k", None, sheet::Flex0, 7, "2.5k",
                  "2.5k", 0, cmcCellObj::Selectable},
        ParseCase{"EmptyParameterAndEscapedBlank", "{S(%Flex0[0]:)}OFF  \\_", None, sheet::Flex0, 0, "", "OFF   ", 0,
                  cmcCellObj::Selectable},
        ParseCase{"CategoryCellAndParameter", "{(%CT_PopupMenu.CL_PMenu_Copy:Ctrl+C)}", sheet::CT_PopupMenu,
                  sheet::CL_PMenu_Copy, 0, "Ctrl+C", nullptr, 0, 0},
        ParseCase{"CategoryWithoutCell", "{(%CT_Mch.)}", sheet::CT_Mch, sheet::CellNone, 0, nullptr, nullptr, 0, 0},
        ParseCase{"TabBeforeTheColonEndsTheReference", "{(%Flex0[12]\t:023)}023", None, sheet::Flex0, 12, nullptr,
                  "023", 0, 0},
        ParseCase{"NegativeNumberWithoutClosingBracket", "{(%Flex0[-25)}-25", None, sheet::Flex0, -25, nullptr,
                  "-25", 0, 0},
        ParseCase{"AlignmentsRulesAndNegations", "{>_WHB+XS!S!W}", None, sheet::CellNone, 0, nullptr, nullptr,
                  2 | 2 << 2 | cmcCellObj::LookHeighten | cmcCellObj::LookBottomRule | cmcCellObj::LookJoined, 1},
        ParseCase{"NegatedAlignmentStillAligns", "{!^Q!X}", None, sheet::CellNone, 0, nullptr, nullptr, 1, 0},
        ParseCase{"LineFeedsAndPlainEscapes", "  A\\nB\\N\\|C\\\\  ", None, sheet::CellNone, 0, nullptr,
                  "A\nB\n|C\\", 0, 0},
        ParseCase{"UnknownItemsAndLettersIgnored", "{(Bogus=1)abc 123 (Flag9=1)}x", None, sheet::CellNone, 0, nullptr,
                  "x", 0, 0}),
    testing_support::CaseName());

TEST_F(CellLanguage, ACellModelIsAppliedAndLaterAttributesOverrideIt)
{
    // Items apply from left to right. The !B after the model has the last word on the bottom rule,
    // while widening, the grey colour and the bold white font can only come from the model,
    // because nothing else in the text asks for them.
    const cmcCellObj cell = One("{($iChN)^!B}CH");
    EXPECT_EQ(cell.AlignH(), 1);
    EXPECT_EQ(cell.AlignV(), 1);
    EXPECT_EQ(cell.lookFlags & cmcCellObj::LookBottomRule, 0);
    EXPECT_NE(cell.lookFlags & cmcCellObj::LookWiden, 0);
    EXPECT_EQ(cell.colour, clGray);
    ASSERT_TRUE(cell.font);
    EXPECT_EQ(cell.font->color, 0xFFFFFFu);
    EXPECT_EQ(cell.font->style, core::fsBold);
    EXPECT_EQ(cell.GetText(), "CH");
}

TEST_F(CellLanguage, RowsSplitAtEveryUnescapedBar)
{
    struct Case {
        const char* row;
        std::vector<std::string> texts;
    };
    // Two bars in a row keep an empty cell between them, and an escaped bar is part of the text.
    for (const Case& c : {Case{"|{+}|", {"", ""}}, Case{"a||b", {"a", "", "b"}}, Case{"a\\|b|c|", {"a|b", "c"}},
                          Case{"one", {"one"}}}) {
        const std::vector<cmcCellObj> cells = Row(c.row);
        ASSERT_EQ(cells.size(), c.texts.size()) << c.row;
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].GetText(), c.texts[i]) << c.row << " cell " << i;
    }
    EXPECT_NE(Row("|{+}|")[1].lookFlags & cmcCellObj::LookJoined, 0);
}

TEST_F(CellLanguage, ACellInheritsFromItsParentButNotItsFontOrMenu)
{
    const cmcCellObj parent = One("{($Basic)(%CT_Mch.CL_Mch_Name[5]:p)(ImageIndex=3)(Flag2=1)}parent");
    // The child starts with the parent's reference, parameter, image index and flags, and then
    // applies its own items: Flag2 is switched off again and Flag4 added. Text and font are not
    // handed down.
    const cmcCellObj child = One("{(Flag2=0)(Flag4=1)}", &parent);
    EXPECT_EQ(child.GetRef(), (sheet::CellRef{sheet::CT_Mch, sheet::CL_Mch_Name, 5}));
    EXPECT_EQ(child.imageIndex, 3);
    EXPECT_EQ(*child.parameter, "p");
    EXPECT_FALSE(child.HasText());
    EXPECT_FALSE(child.font);
    EXPECT_FALSE(child.Flag(2));
    EXPECT_TRUE(child.Flag(4));
    EXPECT_EQ(child.GetPopupName(), "GI_PMenu_Edit");

    // The Font item names only a colour. Its empty fields leave the height at -17 instead of
    // clearing it.
    const cmcCellObj item = One("{($bMn)(Font=,,clRed,,,,)}", &parent);
    EXPECT_EQ(item.colour, clMenu);
    ASSERT_TRUE(item.font);
    EXPECT_EQ(item.font->height, -17);
    EXPECT_EQ(item.font->color, 0xFFu);
    EXPECT_EQ(item.GetPopupName(), "GI_PMenu_Edit");

    const cmcCellObj copy = item;
    EXPECT_EQ(copy.font->color, 0xFFu);
    // A copied cell owns a font of its own, so changing one cell's font cannot alter the other's.
    EXPECT_NE(copy.font.get(), item.font.get());
}

TEST_F(CellLanguage, CountersStepAndShowInTexts)
{
    // The first cell sets counter 0 to 5. Each $Tchr cell takes the current value as its number
    // and then steps the counter, giving 5 and 6. The text after the second one is worked out when
    // the counter is already 7, so it shows 7 + 10 = 17.
    const std::vector<cmcCellObj> cells = Row("{(@ch0 = 5)}|{($Tchr)}|{($Tchr)}\\(@ch0 + 10)");
    EXPECT_EQ(cells[1].number, 5);
    EXPECT_EQ(cells[2].number, 6);
    EXPECT_EQ(cells[2].GetText(), "17");
    counters[0] = 1234567;
    // 1234567 + 1 is 1234568, but a counter shown in a text is cut to its first six characters.
    EXPECT_EQ(One("\\(@ch0+1)").GetText(), "123456");
}

TEST_F(CellLanguage, MalformedDefinitionsAreInternalFaults)
{
    struct Case {
        const char* text;
        bool withCounters;
        const char* message;
    };
    // The row without counters holds a reference that is well formed; it faults only because a
    // null counter array is passed. Case matters here as well: CL_Mch_name is not CL_Mch_Name.
    for (const Case& c : {
             Case{"{(%CT_Nothing.CL_Mch_Name)}", true, "Cannot use the specified category.\n'CT_Nothing'"},
             Case{"{(%CL_Mch_name)}", true, "Cannot use the specified cell.\n'CL_Mch_name'"},
             Case{"{(%Flex0[@ch12])}", true, "Ch No. Error"},
             Case{"{(@chX++)}", true, "Ch No. Error"},
             Case{"{(%Flex0[@ch0])}", false, "Ch No. Error"},
             Case{"text \\(@ch0", true, "Illegal Ch No."},
             Case{"{($NoSuchModel)}", true, "GTEX Error !\nThe index 'CellModel_NoSuchModel' was not found."},
         }) {
        EXPECT_EQ(FaultMessageOf([&] {
                      cmcCellObj cell;
                      cell.ParseNext(c.text, c.withCounters ? &counters : nullptr, nullptr);
                  }),
                  c.message)
            << c.text;
    }
}

TEST_F(CellLanguage, OddItemsLeaveTheCellSoundAndStayWithinTheText)
{
    // Color.bg writes the same field as Color, and clRed reads 0xFF because the red part sits in
    // the low byte. A colour name that is not known falls back to clWindow and raises no fault.
    const cmcCellObj colour = One("{(Color=clNoSuch)(Colour=clBlue)(Color.bg=clRed)}");
    EXPECT_EQ(colour.colour, 0xFFu);
    const cmcCellObj unknownFirst = One("{(Color=clNoSuch)}");
    EXPECT_EQ(unknownFirst.colour, cmcCellObj::clWindow);

    // Numbers too large for 32 bits stop at the nearest limit and do not wrap round. The lower
    // limit is written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(One("{(%Flex0[99999999999])}").number, 2147483647);
    EXPECT_EQ(One("{(%Flex0[-99999999999])}").number, -2147483647 - 1);
    EXPECT_EQ(One("{(%Flex0[])}").number, 0);
    // A flag item without a value does not set the flag.
    EXPECT_FALSE(One("{(Flag5=1)(Flag1=2)(Flag0)}").Flag(0));

    // An item or a brace group left open runs to the end of the cell.
    const cmcCellObj open = One("{S(%Flex1[3]:abc");
    EXPECT_EQ(open.cell, sheet::Flex1);
    EXPECT_EQ(*open.parameter, "abc");
    EXPECT_TRUE(open.IsSelectable());
    EXPECT_FALSE(open.HasText());

    // Cell text has no length limit at this size, unlike the lines of the text table, which are
    // cut.
    const std::string longText(20000, 'x');
    EXPECT_EQ(One("{W}" + longText).GetText(), longText);
    // A lone backslash at the end stays as it is.
    EXPECT_EQ(One("trailing backslash\\").GetText(), "trailing backslash\\");
}

TEST_F(CellLanguage, TheChoiceCacheLooksUpAndStepsInScreenOrder)
{
    sheet::cmcFCache cache;
    // Step works only on a list that GetText has already loaded, so on a fresh cache it reports
    // false.
    EXPECT_FALSE(cache.Step("GI_Sheet_Sel_Mch_TSQL", sheet::Flex0, counters[0], 1));
    EXPECT_EQ(cache.GetText("GI_Sheet_Sel_Mch_TSQL", sheet::Flex0, 1), "67.0");
    EXPECT_EQ(cache.GetText("GI_Sheet_Sel_Mch_TSQL", sheet::Flex0, 51), "254.1");
    // 51 is the last number in this list; one past it gives the word \"error\" and not a fault.
    EXPECT_EQ(cache.GetText("GI_Sheet_Sel_Mch_TSQL", sheet::Flex0, 52), "error");
    EXPECT_EQ(cache.GetText("GI_Sheet_Sel_Mch_DUP", sheet::Flex0, 0), "");

    struct Case {
        const char* list;
        int32_t from;
        int delta;
        int32_t to;
    };
    // Steps follow the order in which the list stands, not the numbers: after 24 in
    // GI_Sheet_Sel_CLMch_TS comes 1. Stepping back from 0 in GI_Sheet_Sel_Mch_TS leads to 26, so
    // the ends do not stop a step.
    for (const Case& c : {Case{"GI_Sheet_Sel_CLMch_TS", 24, 1, 1}, Case{"GI_Sheet_Sel_Mch_TS", 8, 1, 9},
                          Case{"GI_Sheet_Sel_Mch_TS", 0, -1, 26}, Case{"GI_Sheet_Sel_Mch_MODE", 0, -1, 5},
                          Case{"GI_Sheet_Sel_Mch_MODE", 4, 1, 0}, Case{"GI_Sheet_Sel_Mch_TSQL", 13, 1, 14}}) {
        int32_t number = c.from;
        // Loads the list first, since Step would otherwise refuse; Step then changes number in
        // place.
        cache.GetText(c.list, sheet::Flex0, number);
        EXPECT_TRUE(cache.Step(c.list, sheet::Flex0, number, c.delta));
        EXPECT_EQ(number, c.to) << c.list << " from " << c.from;
    }
}

} // namespace
