/*
 * Checks how a text definition becomes a laid-out sheet and how that sheet answers keys, clicks
 * and spec changes. A test writes a small definition or asks the factory for a built-in sheet, in
 * most cases builds it on FakeGridView, and then inspects the cells, the cursor or the view's
 * geometry. Parameters, the cell engine and the width store are given to a sheet before Build.
 * Some tests also fill LiveTables, from which sheets take channel texts and bank names.
 */
#include "FakeGridView.h"

#include "app/cells/CellEngineFixture.h"
#include "app/core/RegistryHelper.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/SheetForSpec.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/cuiSheet.h"
#include "platform/Registry.h"
#include "support/InternalFaultTrap.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sheetwindow_testing {
namespace {

using sheetwindow::cuiSheet;
using sheetwindow::GridCell;

// Sheets over a text table of the test's own definitions, built on a grid
// without a window.
class SheetLayout : public cells_testing::CellEngineFixture {
protected:
    // A definition "T" with the style line and the cell lines.
    template <typename Sheet = cuiSheet>
    Sheet& Build(const std::string& style, const std::string& cells, const char* params = "")
    {
        // Wraps the caller's lines in the three sections of a definition named T; the name has to
        // match the one passed to the sheet.
        block = "#T_Style\n" + style + "\n#T_BasicCell\n{(%CT_Mch.)}\n#T_Cells\n" + cells + "#\n#End_Of_Ovl\n";
        texts = std::make_unique<sheet::cmcGTex>();
        texts->SetBuiltinText(block);
        auto made = std::make_unique<Sheet>(nullptr, 0, 0, *texts, "T");
        made->SetParams(params);
        // The typed reference is taken before ownership moves to the base pointer, so the caller
        // can still use members of the derived sheet.
        Sheet& built = *made;
        sheet = std::move(made);
        sheet->Build(view);
        return built;
    }

    const sheet::cmcCellObj& CursorCell() const
    {
        const GridCell cursor = sheet->Cursor();
        return sheet->GetCell(cursor.col, cursor.row);
    }

    // Members are destroyed in reverse order, so the sheet goes first, while the texts and the
    // view it was built on still exist. A sheet with a width store reads the column widths as it
    // is destroyed, so the sheet has to stay last.
    FakeGridView view;
    std::string block;
    std::unique_ptr<sheet::cmcGTex> texts;
    std::unique_ptr<cuiSheet> sheet;
};

// Row 0 is the heading and the index in brackets grows by one with each pass, so row 1 holds
// number 0. A count of 0 still lays the body out once.
TEST_F(SheetLayout, ALoopLaysItsBodyOutCountTimesAndCountsTheNumbers)
{
    struct Case {
        const char* loop;
        int rows;
    };
    for (const Case& c : {Case{"LoopFrom 100", 100}, Case{"LoopFrom 0", 1}, Case{"LoopFrom 3", 3}}) {
        Build("(FixedCols=1)(FixedRows=1)",
              "|{W}Head\n:(" + std::string(c.loop) + ")\n|{SW(%CL_Mch_Name[0])}Name\n:(LoopTo)\n");
        ASSERT_EQ(sheet->RowCount(), 1 + c.rows) << c.loop;
        for (int row = 1; row <= c.rows; ++row)
            EXPECT_EQ(sheet->GetCell(1, row).number, row - 1) << c.loop;
    }
}

// The second parameter is the number base. With base 100, five steps down give 105; the new base
// 200 turns that same cell into 205 and the hundredth body row into 299.
TEST_F(SheetLayout, TheNumberBaseOfTheParametersMovesEveryNumberAndABankSwitchRenumbersInPlace)
{
    auto& bank = Build<sheetwindow::iuiSh_ColCutDyxVora>(
        "(FixedCols=1)(FixedRows=1)(MultiSelect=Line)",
        "|{W}Head\n:(LoopFrom 100)\n|{SW(%CL_Mch_Name[0])}Name\n:(LoopTo)\n", "0, 100, 1, 1, 1, 1, 1");
    EXPECT_EQ(CursorCell().number, 100);
    sheet->CursorStep(0, 5);
    const GridCell cursor = sheet->Cursor();
    bank.ChangeSpec("[St_ChBank]T, 2, 200, 1, 1, 1, 1, 1");
    EXPECT_EQ(sheet->Cursor(), cursor);
    EXPECT_EQ(CursorCell().number, 205);
    EXPECT_EQ(sheet->GetCell(1, 100).number, 299);
}

TEST_F(SheetLayout, FixedColumnsAndRowsStayBelowTheCounts)
{
    // The leading bar opens an empty first column, so the table has three columns and two rows,
    // and the requested 9 is cut to one less than each.
    Build("(FixedCols=9)(FixedRows=9)", "|{SW(%CL_Mch_Name[0])}A|{SW(%CL_Mch_Name[1])}B\n|{S}C|{S}D\n");
    EXPECT_EQ(view.geometry.FixedCols(), 2);
    EXPECT_EQ(view.geometry.FixedRows(), 1);
}

TEST_F(SheetLayout, ADefinitionWithoutACellAndACellOutsideTheTableAreInternalFaults)
{
    EXPECT_EQ(testing_support::FaultMessageOf([this] { Build("", "\n"); }), "Illegal Cell assign");
    Build("", "{S}A|{S}B\n");
    EXPECT_EQ(testing_support::FaultMessageOf([this] { sheet->GetCell(2, 0); }), "Illegal Cell selection");
    EXPECT_EQ(testing_support::FaultMessageOf([this] { sheet->GetCellEntry(0, 1); }), "Illegal Cell selection");
}

TEST_F(SheetLayout, MeasuredCellsWidenTheirColumnsAndHeightenTheirRows)
{
    // Ten characters of 7 pixels plus a margin of 8 give 78. The second cell is marked for height
    // only, so its column stays 1 pixel wide while the row becomes 13 plus 2.
    Build("", "{W}1234567890|{H}x\n");
    EXPECT_EQ(view.geometry.ColWidth(0), 7 * 10 + 8);
    EXPECT_EQ(view.geometry.ColWidth(1), 1);
    EXPECT_EQ(view.geometry.RowHeight(0), 13 + 2);
}

TEST_F(SheetLayout, ACutColumnTakesItsSeparatorAndTheCursorStepsOverIt)
{
    // Sub name (group bit 0) off: its column and the 1-pixel column on its
    // left go.
    Build<sheetwindow::iuiSh_ColCutDyxVora>(
        "", "{SW(%CL_Mch_Name[0])}Name|{}|{SW(%CL_Mch_SubName[0])}Sub|{SW(%CL_Mch_Freq[0])}F\n", "0, 0, 0, 1, 1, 1, 1");
    // A cut column keeps its place with width 0, so column indexes do not shift and one step takes
    // the cursor from column 0 to column 3.
    EXPECT_EQ(view.geometry.ColWidth(1), 0);
    EXPECT_EQ(view.geometry.ColWidth(2), 0);
    EXPECT_FALSE(sheet->IsSelectable(2, 0));
    sheet->CursorStep(1, 0);
    EXPECT_EQ(CursorCell().cell, sheet::CL_Mch_Freq);
}

TEST_F(SheetLayout, CommonSettingsSkipTheLinesOfOptionsTheReceiverLacks)
{
    // The Only_ lines take no row of their own. Dsp is dropped, while B stays although it follows
    // a condition too.
    Build<sheetwindow::iuiSh_Common>("", "{S}A\n:(Only_DSP 1)\n{S}Dsp\n:(Only_Current 1)\n{S}B\n");
    ASSERT_EQ(sheet->RowCount(), 2);
    EXPECT_EQ(sheet->GetCell(0, 0).GetText(), "A");
    EXPECT_EQ(sheet->GetCell(0, 1).GetText(), "B");
}

TEST_F(SheetLayout, LeftOnTheFirstSelectableCellBecomesACellCommand)
{
    int command = 0;
    const auto record = [](void* data, cells::cmcCellCapsule& capsule, int mode) {
        // Commands are kept only from calls in mode 1, so a call in another mode cannot overwrite
        // the recorded one.
        if (mode == 1)
            *static_cast<int*>(data) = capsule.command;
        return 0;
    };
    block = "";
    texts = std::make_unique<sheet::cmcGTex>();
    const std::string definition
        = "#T_Style\n\n#T_BasicCell\n{}\n#T_Cells\n{S(%CL_Mch_Name[0])}A|{S(%CL_Mch_Name[1])}B\n#\n";
    texts->SetBuiltinText(definition);
    // The fixture's Build lays a sheet out at once, so this one is made by hand to install the
    // engine first.
    sheet = std::make_unique<cuiSheet>(nullptr, 0, 0, *texts, "T");
    sheet->SetCellEngine(record, &command);
    sheet->Build(view);
    sheet->GridKeyDown(sheetwindow::VkLeft, {});
    // A key with nowhere to go arrives as its key code times 256. The first VkRight below still
    // has a cell to move to, and only the second becomes a command.
    EXPECT_EQ(command, sheetwindow::VkLeft * 256);
    sheet->GridKeyDown(sheetwindow::VkRight, {});
    EXPECT_EQ(sheet->Cursor().col, 1);
    sheet->GridKeyDown(sheetwindow::VkRight, {});
    EXPECT_EQ(command, sheetwindow::VkRight * 256);
}

TEST_F(SheetLayout, ADoubleClickOnAHeadingBorderFitsTheColumnOnItsLeftToItsWidestText)
{
    memory::memchtable& channel = memory::MemChannel(memory::LiveTables, 0);
    channel = memory::MemChannel(memory::BlankTemplate, 0);
    channel.Used = 1;
    channel.Name = "A long channel name";
    channel.Freq = 145000000;
    Build("(FixedRows=1)(ColSizing)", "{WH}Head|{WH}Second\n{S(%CL_Mch_Name[0])}x|{S(%CL_Mch_Name[1])}y\n");
    ASSERT_EQ(view.geometry.ColWidth(0), 4 * 7 + 8);
    const int border = view.geometry.ColWidth(0);
    // Twenty pixels past the border changes nothing, while two pixels past it still counts as the
    // border. The heading gives 4 * 7 + 8 = 36 and the 19-character channel name 19 * 7 + 8 = 141.
    sheet->GridDoubleClick(border + 20, 5);
    EXPECT_EQ(view.geometry.ColWidth(0), 4 * 7 + 8);
    sheet->GridDoubleClick(border + 2, 5);
    EXPECT_EQ(view.geometry.ColWidth(0), 19 * 7 + 8);
}

// The built-in memory and monitor sheets, made by the factory.
class BuiltinSheets : public SheetLayout {
protected:
    template <typename Sheet>
    Sheet& Make(const char* spec)
    {
        sheet = sheetwindow::MakeSheetForSpec(spec);
        sheet->Build(view);
        // The reference cast throws std::bad_cast when the factory chose an unrelated class, which
        // fails the test.
        return dynamic_cast<Sheet&>(*sheet);
    }

    // The column of the first cell with the id, -1 when there is none.
    int ColumnOf(int cellId) const
    {
        for (int col = 0; col < sheet->ColCount(); ++col) {
            for (int row = 0; row < sheet->RowCount(); ++row) {
                if (sheet->GetCell(col, row).cell == cellId)
                    return col;
            }
        }
        return -1;
    }
};

TEST_F(BuiltinSheets, TheDStarGroupBitClearHidesItsThreeColumnsAndTheCursorStepsOverThem)
{
    Make<sheetwindow::iuiSh_ColCutDyxVora>("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 0");
    const int first = view.geometry.FixedRows();
    for (int cell : {sheet::CL_Mch_Dssql, sheet::CL_Mch_Dcallsign, sheet::CL_Mch_Dssqlcode}) {
        const int col = ColumnOf(cell);
        ASSERT_GE(col, 0);
        EXPECT_EQ(view.geometry.ColWidth(col), 0) << cell;
        EXPECT_FALSE(sheet->IsSelectable(col, first + 1)) << cell;
    }
    EXPECT_GT(view.geometry.ColWidth(ColumnOf(sheet::CL_Mch_Ap25sel)), 0);
    // One step right from here has to pass the three zero-width columns and stay on channel number
    // 4.
    sheet->SelectCell(sheet::CT_Mch, sheet::CL_Mch_Canfrq, 4);
    sheet->CursorStep(1, 0);
    EXPECT_EQ(CursorCell().cell, sheet::CL_Mch_Ap25sel);
    EXPECT_EQ(CursorCell().number, 4);
}

TEST_F(BuiltinSheets, GoingToAChannelPutsTheCursorOnItsName)
{
    auto& monitor = Make<sheetwindow::iuiSh_ColCutDyxVoraMCM>("[St_ChBankMcm]GI_Sheet_Mcm, 1, 25, 1, 1, 1, 1");
    // GoToChannel takes the channel number itself, not an offset: with base 25, channel 32 is the
    // eighth of the bank.
    monitor.GoToChannel(32);
    EXPECT_EQ(CursorCell().cell, sheet::CL_Mcm_Name);
    EXPECT_EQ(CursorCell().number, 32);
}

TEST_F(BuiltinSheets, AClickOnAChannelNumberPostsItsBankAndChannel)
{
    Make<sheetwindow::iuiSh_ColCutDyxVora>("[St_ChBank]GI_Sheet_Mch, 2, 200, 1, 1, 1, 1, 1");
    const int row = view.geometry.FixedRows() + 7;
    const sheetwindow::CellRect rect = view.geometry.CellRectOf({ColumnOf(sheet::CL_Misc_ChNo_Bank_0Base), row});
    // This result is not used; the list that counts is taken after the click. That click must post
    // bank 2 with channel 7, not the number 207.
    Events();
    sheet->MouseUp(sheetwindow::MouseButton::Left, {}, rect.left + 2, rect.top + 2);
    const std::vector<cells_testing::GotEvent> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), cells_testing::GotEvent{sheet::EvMemChClicked, 2, 7}),
              events.end());
}

TEST_F(BuiltinSheets, ABankPrintsWithItsNameOnlyWhenAChannelIsInUse)
{
    memory::LiveTables.Bank[3].Name = "Airband";
    auto& bank = Make<sheetwindow::iuiSh_ColCutDyxVora>("[St_ChBank]GI_Sheet_Mch, 3, 300, 1, 1, 1, 1, 1");
    EXPECT_EQ(bank.GetTitle(), "BANK  3   Airband");
    EXPECT_FALSE(bank.CanPrint());
    // Channel 342 lies in the hundred that starts at base 300. The change shows without a rebuild,
    // so CanPrint looks at the live table when asked.
    memory::MemChannel(memory::LiveTables, 342).Used = 1;
    EXPECT_TRUE(bank.CanPrint());
}

TEST_F(BuiltinSheets, CloneSheetsTakeTheTitleOfTheirGroup)
{
    struct Case {
        const char* spec;
        const char* title;
    };
    // Group 31 comes twenty after bank A but is titled Y and not U, so the bank letters are not
    // consecutive.
    for (const Case& c : {Case{"[St_ChCLMch]GI_Sheet_CLMch,1,100", " Memory CH"},
                          Case{"[St_ChCLMch]GI_Sheet_ScanEdge,10,1000", " Program scan edge"},
                          Case{"[St_ChCLMch]GI_Sheet_BankCH,11,0", " Bank A"},
                          Case{"[St_ChCLMch]GI_Sheet_BankCH,31,0", " Bank Y"}})
        EXPECT_EQ(Make<sheetwindow::iuiSh_ColCutDyxVoraCL>(c.spec).TitleText(), c.title) << c.spec;
}

TEST_F(SheetLayout, ClassesByStateComparedExactly)
{
    struct Case {
        const char* spec;
        bool memoryBank;
        bool plain;
    };
    for (const Case& c : {Case{"[St_ChBank]GI_Sheet_Mch, 0, 0", true, false},
                          Case{"[st_chbank]GI_Sheet_Mch", false, true},
                          Case{"GI_Sheet_P25UnitIdList", false, true}, Case{"[St_Clone]GI_Sheet_CLSkip", false, true},
                          Case{"[St_Common]GI_Sheet_Common,0", false, false}}) {
        const std::unique_ptr<cuiSheet> made = sheetwindow::MakeSheetForSpec(c.spec);
        // dynamic_cast also accepts derived classes, while typeid matches the exact class; the
        // common sheet, which is neither, gives false for both.
        EXPECT_EQ(dynamic_cast<sheetwindow::iuiSh_ColCutDyxVora*>(made.get()) != nullptr, c.memoryBank) << c.spec;
        EXPECT_EQ(typeid(*made) == typeid(cuiSheet), c.plain) << c.spec;
        EXPECT_EQ(made->GetSpec(), c.spec);
    }
}

TEST_F(SheetLayout, ScanEdgesAndCloneChannelsShareTheirWidthsAndCompactSheetsKeepNone)
{
    testing_support::TempFolder folder;
    platform::Registry registry(folder.Path());
    const core::RegistryHelper store(registry);
    const std::string key = std::string(core::SettingsRootKey) + "\\Clone\\Display\\memory\\colwidth";
    store.RegWriteInt(platform::Hive::CurrentUser, key, "0", 120);
    const auto open = [&](const char* spec, bool compact) {
        block = "#GI_Sheet_ScanEdge_Style\n\n#GI_Sheet_ScanEdge_BasicCell\n{}\n#GI_Sheet_ScanEdge_Cells\n"
                "{SW(%CL_CLMch_Name[0])}Name|{SW(%CL_CLMch_Freq[0])}F\n#\n";
        texts = std::make_unique<sheet::cmcGTex>();
        texts->SetBuiltinText(block);
        sheet = std::make_unique<cuiSheet>(nullptr, 0, 0, *texts, "GI_Sheet_ScanEdge");
        // Spec, compact flag and store have to be set before Build, because stored widths are
        // applied while the sheet is built.
        sheet->SetSpec(spec);
        sheet->SetCompact(compact);
        sheet->SetWidthStore(&store);
        sheet->Build(view);
    };
    open("[St_ChCLMch]GI_Sheet_CLMch,1,100", true);
    EXPECT_NE(view.geometry.ColWidth(0), 120);
    view.geometry.SetColWidth(1, 77);
    // Destroying the sheet is what writes its widths. A compact sheet writes none, so column 1 has
    // no value and reads as -1.
    sheet.reset();
    EXPECT_EQ(store.RegReadInt(platform::Hive::CurrentUser, key, "1"), -1);

    open("[St_ChCLMch]GI_Sheet_ScanEdge,10,1000", false);
    EXPECT_EQ(view.geometry.ColWidth(0), 120);
    view.geometry.SetColWidth(1, 77);
    // Saves 77 for column 1 and also ends the sheet while the store, a local of this test, still
    // exists.
    sheet.reset();
    EXPECT_EQ(store.RegReadInt(platform::Hive::CurrentUser, key, "1"), 77);
}

} // namespace
} // namespace sheetwindow_testing
