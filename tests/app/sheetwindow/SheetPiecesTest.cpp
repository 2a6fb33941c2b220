/*
 * Checks small pieces of the sheet window that need neither a window nor a printer: splitting a
 * cell's text into lines, placing a window beside a cell, labelling and toggling flag bits, and
 * converting between grid cells and pixels. Most tests run a table of inputs against exact
 * results. The flag-bits and scrolling tests instead change one object step by step, so their
 * later checks depend on the calls before them.
 */
#include "app/cells/cmcCellCapsule.h"
#include "app/sheet/CellNames.h"
#include "app/sheetwindow/CellTextLines.h"
#include "app/sheetwindow/FlagBitsSheet.h"
#include "app/sheetwindow/GridGeometry.h"
#include "app/sheetwindow/PlaceNearCell.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace sheetwindow_testing {
namespace {

using sheetwindow::CellRect;
using sheetwindow::FlagBitsSheet;
using sheetwindow::GridCell;
using sheetwindow::WindowPlace;

// A line feed ending a cell's text (as a flag-bits cell's value ends) adds
// no empty line under it; line feeds inside the text keep their lines.
TEST(CellTextLines, ATrailingLineFeedEndsTheLastLine)
{
    using Lines = std::vector<std::string_view>;
    // Just one trailing line feed is dropped, so "a\n\n" keeps an empty second line. Empty text
    // still gives one line, never an empty list.
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {""}},
        {"\n", {""}},
        {"HJ_____\n", {"HJ_____"}},
        {"Bank\nLink", {"Bank", "Link"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(sheetwindow::CellTextLines(text), lines) << text;
}

// The places are tried in turn. Below fails in the second case because 720 + 150 passes 800, so
// the window ends at the cell's top: 700 - 150 = 550. If above fails too, it is pushed up to 800 -
// 750 = 50. At the right edge x becomes 1000 - 200 = 800, but a window that also overlaps the
// cell's rows moves left of it, to 900 - 200 = 700.
TEST(PlaceNearCell, BelowAboveOverAndLeftOfTheCell)
{
    const CellRect work{0, 0, 1000, 800};
    struct Case {
        CellRect cell;
        int width;
        int height;
        WindowPlace place;
    };
    for (const Case& c : {
             Case{{100, 100, 180, 120}, 200, 150, {108, 120}},   // below, 8 pixels in
             Case{{100, 700, 180, 720}, 200, 150, {108, 550}},   // above near the bottom
             Case{{100, 100, 180, 120}, 200, 750, {108, 50}},    // too high for above: over it
             Case{{900, 100, 980, 120}, 200, 150, {800, 120}},   // at the right edge
             Case{{900, 100, 980, 120}, 200, 750, {700, 50}},    // over it and left of it
         }) {
        EXPECT_EQ(sheetwindow::PlaceNearCell(c.cell, c.width, c.height, work), c.place)
            << c.cell.left << "," << c.cell.top << " " << c.width << "x" << c.height;
    }
}

// The kind decides how a number is written: 10 is A in hex but 0 in the decimal kind, and
// descending labels count down to 0 at the last number, so 1 of 1 to 3 is B2. The H kind ignores
// the range and gives its seven letters, without I.
TEST(FlagBitsSheet, LabelsByKind)
{
    struct Case {
        int first;
        int last;
        int kind;
        const char* row;
    };
    for (const Case& c : {
             Case{9, 11, FlagBitsSheet::LabelHex, "|{($iChI)}9||{($iChI)}A||{($iChI)}B|"},
             Case{9, 10, FlagBitsSheet::LabelDecimalTenAsZero, "|{($iChI)}9||{($iChI)}0|"},
             Case{1, 2, FlagBitsSheet::LabelLetter, "|{($iChI)}A||{($iChI)}B|"},
             Case{1, 2, FlagBitsSheet::LabelBanksH,
                  "|{($iChI)}H||{($iChI)}J||{($iChI)}K||{($iChI)}L||{($iChI)}M||{($iChI)}N||{($iChI)}O|"},
             Case{1, 3, FlagBitsSheet::LabelDescending, "|{($iChI)}B2||{($iChI)}B1||{($iChI)}B0|"},
             Case{5, 6, 0, "|{($iChI)}5||{($iChI)}6|"},
         })
        EXPECT_EQ(FlagBitsSheet::LabelRow(c.first, c.last, c.kind), c.row) << c.kind;
}

TEST(FlagBitsSheet, CellsStandForBitsTwentyFiveDownAndPastTheTwentySixthForNone)
{
    EXPECT_EQ(FlagBitsSheet::BitOfCell(1), 25);
    EXPECT_EQ(FlagBitsSheet::BitOfCell(26), 0);
    EXPECT_EQ(FlagBitsSheet::BitOfCell(27), -1);
    EXPECT_EQ(FlagBitsSheet::BitOfCell(40), -1);

    FlagBitsSheet bits(0, 1, 40, 0, FlagBitsSheet::DrawLetter);
    // Cell 7 stands for bit 26 - 7 = 19, and the space key sets it. Cells 27 and 40 have no bit,
    // so the key must leave their text empty and the value alone; shifting by their -1 would be
    // undefined.
    for (int n : {7, 27, 40}) {
        sheet::cmcCellObj cell;
        cell.cell = sheet::CL_FBits;
        cell.number = n;
        cells::cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.keyMode = true;
        capsule.command = cells::CmdSpace;
        FlagBitsSheet::Engine(&bits, capsule, 1);
        EXPECT_EQ(capsule.valueText, n == 7 ? "o" : "") << n;
    }
    EXPECT_EQ(bits.Value(), 1u << 19);
}

TEST(GridGeometry, CellsUnderPointsAndScrolledRectangles)
{
    sheetwindow::GridGeometry grid;
    grid.SetSize(4, 2600, 50, 20);
    grid.SetFixed(1, 2);
    // Five rows of 20 fit into 100 pixels, so the last top row is 2600 - 3 = 2597. Beside the
    // fixed column 110 pixels remain, room for two whole columns.
    grid.SetClientSize(160, 100);   // two fixed rows and three scrolled ones
    EXPECT_EQ(grid.MaxTopRow(), 2597);
    EXPECT_EQ(grid.VisibleRowCount(), 3);
    // Scrolls just far enough to make row 1000 the last of three, so the top row is 998, and
    // column 3 the second of two, so the left column is 2. The cell then lies at x = 50 + 50 and y
    // = 40 + 2 x 20.
    grid.ScrollIntoView({3, 1000});
    EXPECT_EQ(grid.TopRow(), 998);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.CellRectOf({3, 1000}), (CellRect{100, 80, 150, 100}));
    // Column 1 is scrolled out of view and gives an empty rectangle. In the other direction, a
    // point right of the last column, which ends at 150, gives -1 for both column and row.
    EXPECT_EQ(grid.CellRectOf({1, 1000}), CellRect{});
    EXPECT_EQ(grid.MouseCoord(10, 30), (GridCell{0, 1}));
    EXPECT_EQ(grid.MouseCoord(120, 45), (GridCell{3, 998}));
    EXPECT_EQ(grid.MouseCoord(155, 45), (GridCell{-1, -1}));
}

} // namespace
} // namespace sheetwindow_testing
