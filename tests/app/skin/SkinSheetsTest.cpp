/*
 * Pins down how a skin picture is found by number: a lookup turns an index into a sheet name and a
 * rectangle, or into nothing when it refuses the index. Two tests feed tables of such cases to one
 * helper, which also checks that the rectangle lies within its sheet. The others hold the list of
 * sheets to a fixed order and size, and walk the sprite ranges to see that the cells of a sheet
 * reach its edges and stay apart.
 */
#include "app/skin/SkinSheets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace skin {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SheetCell. A failed comparison then shows a cell as "BKEY_BUTTON_BASE01 (99, 576, 33 x 18)".
void PrintTo(const SheetCell& cell, std::ostream* out)
{
    *out << cell.sheet << " (" << cell.rect.x() << ", " << cell.rect.y() << ", " << cell.rect.width() << " x "
         << cell.rect.height() << ")";
}

} // namespace skin

namespace {

using skin::SheetCell;
using skin::SheetInfo;
using skin::SkinSheets;

using CellLookup = std::optional<SheetCell> (*)(int);

struct CellCase {
    const char* what;
    // A plain function pointer, so static lookups that take one int fit here.
    CellLookup lookup;
    int index;
    std::optional<SheetCell> cell;
};

void ExpectCells(const std::vector<CellCase>& cases)
{
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " " << c.index);
        EXPECT_EQ(c.lookup(c.index), c.cell);
        if (c.cell) {
            // QRect::contains counts the edges as inside, so a cell may end exactly where the
            // sheet does: sprite 131 reaches 99 + 33 = 132 and 576 + 18 = 594, the full size of
            // its sheet.
            const QRect sheet(QPoint(0, 0), SkinSheets::Sheet(c.cell->sheet)->size);
            EXPECT_TRUE(sheet.contains(c.cell->rect));
        }
    }
}

constexpr auto Sprite = &SkinSheets::Sprite;

TEST(SkinSheetsTest, ControlBarSheetsInLoadOrderWithTheirSizes)
{
    const SheetInfo expected[] = {
        {"BMP_MENU_ICON_BASE", {124, 558}}, {"BMP_MENU_BAR_BASE", {228, 59}},   {"BMP_TITLE_BAR_BASE", {971, 420}},
        {"BKEY_BUTTON_BASE01", {132, 594}}, {"BKEY_BUTTON_BASE02", {180, 684}}, {"BKEY_BUTTON_BASE03", {90, 108}},
        {"BKEY_BUTTON_BASE04", {66, 234}},  {"BKEY_BUTTON_BASE05", {50, 684}},  {"BKEY_BUTTON_BASE06", {40, 480}},
        {"BKEY_BUTTON_BASE07", {176, 483}}, {"BKEY_BUTTON_BASE08", {156, 294}}, {"BKEY_BUTTON_BASE09", {48, 168}},
        {"BKEY_BUTTON_BASE10", {42, 276}},  {"BKEY_BUTTON_BASE11", {180, 90}},  {"BKEY_BUTTON_BASE12", {90, 54}},
        {"BKEY_BUTTON_BASE13", {140, 90}},  {"BKEY_BUTTON_BASE14", {248, 84}},  {"BKEY_BUTTON_BASE16", {84, 156}},
        {"BKEY_BUTTON_BASE17", {162, 68}},  {"BKEY_BUTTON_BASE18", {324, 102}},
    };
    const auto sheets = SkinSheets::ControlBarSheets();
    // The loop indexes both lists with one counter, so unequal lengths must end the test here.
    ASSERT_EQ(sheets.size(), std::size(expected));
    for (size_t i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(sheets[i].name, expected[i].name);
        EXPECT_EQ(sheets[i].size, expected[i].size);
        EXPECT_EQ(SkinSheets::Sheet(expected[i].name)->size, expected[i].size);
    }
    // The knob renderer's sheets are not the control bar's.
    EXPECT_FALSE(SkinSheets::Sheet("BKEY_BUTTON_BASE15"));
    // A sheet can be in the list and still carry no sprite numbers; the overlap test skips such a
    // sheet.
    EXPECT_FALSE(SkinSheets::SpritesOn("BMP_TITLE_BAR_BASE"));
}

TEST(SkinSheetsTest, SpriteNumbersCountRowByRowOnTheirSheets)
{
    // Numbers run on from sheet to sheet, and a sheet's width divided by the cell width gives its
    // columns. BKEY_BUTTON_BASE01 holds 132 / 33 = 4 columns and 594 / 18 = 33 rows, so 132 cells:
    // 131 is its last, in column 3 and row 32, and 132 opens the next sheet. BKEY_BUTTON_BASE13
    // mixes two sizes: 660 to 667 are 67 wide in four rows, and 668 and 669 are 70 wide in a fifth
    // row at y = 72.
    ExpectCells({
        {"sprite", Sprite, 0, {{"BKEY_BUTTON_BASE01", {0, 0, 33, 18}}}},
        {"sprite", Sprite, 131, {{"BKEY_BUTTON_BASE01", {99, 576, 33, 18}}}},
        {"sprite", Sprite, 132, {{"BKEY_BUTTON_BASE02", {0, 0, 45, 18}}}},
        {"sprite", Sprite, 283, {{"BKEY_BUTTON_BASE02", {135, 666, 45, 18}}}},
        {"sprite", Sprite, 284, {{"BKEY_BUTTON_BASE03", {0, 0, 45, 18}}}},
        {"sprite", Sprite, 295, {{"BKEY_BUTTON_BASE03", {45, 90, 45, 18}}}},
        {"sprite", Sprite, 296, {{"BKEY_BUTTON_BASE04", {0, 0, 33, 18}}}},
        {"sprite", Sprite, 321, {{"BKEY_BUTTON_BASE04", {33, 216, 33, 18}}}},
        {"sprite", Sprite, 322, {{"BKEY_BUTTON_BASE05", {0, 0, 25, 18}}}},
        {"sprite", Sprite, 397, {{"BKEY_BUTTON_BASE05", {25, 666, 25, 18}}}},
        {"sprite", Sprite, 398, {{"BKEY_BUTTON_BASE06", {0, 0, 20, 20}}}},
        {"sprite", Sprite, 445, {{"BKEY_BUTTON_BASE06", {20, 460, 20, 20}}}},
        {"sprite", Sprite, 446, {{"BKEY_BUTTON_BASE07", {0, 0, 44, 21}}}},
        {"sprite", Sprite, 537, {{"BKEY_BUTTON_BASE07", {132, 462, 44, 21}}}},
        {"sprite", Sprite, 538, {{"BKEY_BUTTON_BASE08", {0, 0, 39, 21}}}},
        {"sprite", Sprite, 593, {{"BKEY_BUTTON_BASE08", {117, 273, 39, 21}}}},
        {"sprite", Sprite, 594, {{"BKEY_BUTTON_BASE09", {0, 0, 24, 21}}}},
        {"sprite", Sprite, 609, {{"BKEY_BUTTON_BASE09", {24, 147, 24, 21}}}},
        {"sprite", Sprite, 610, {{"BKEY_BUTTON_BASE10", {0, 0, 21, 23}}}},
        {"sprite", Sprite, 633, {{"BKEY_BUTTON_BASE10", {21, 253, 21, 23}}}},
        {"sprite", Sprite, 634, {{"BKEY_BUTTON_BASE11", {0, 0, 45, 18}}}},
        {"sprite", Sprite, 653, {{"BKEY_BUTTON_BASE11", {135, 72, 45, 18}}}},
        {"sprite", Sprite, 654, {{"BKEY_BUTTON_BASE12", {0, 0, 45, 18}}}},
        {"sprite", Sprite, 659, {{"BKEY_BUTTON_BASE12", {45, 36, 45, 18}}}},
        {"sprite", Sprite, 660, {{"BKEY_BUTTON_BASE13", {0, 0, 67, 18}}}},
        {"sprite", Sprite, 667, {{"BKEY_BUTTON_BASE13", {67, 54, 67, 18}}}},
        {"sprite", Sprite, 668, {{"BKEY_BUTTON_BASE13", {0, 72, 70, 18}}}},
        {"sprite", Sprite, 669, {{"BKEY_BUTTON_BASE13", {70, 72, 70, 18}}}},
        {"sprite", Sprite, 670, {{"BKEY_BUTTON_BASE14", {0, 0, 124, 28}}}},
        {"sprite", Sprite, 675, {{"BKEY_BUTTON_BASE14", {124, 56, 124, 28}}}},
        {"sprite", Sprite, 676, {{"BKEY_BUTTON_BASE16", {0, 0, 42, 39}}}},
        {"sprite", Sprite, 683, {{"BKEY_BUTTON_BASE16", {42, 117, 42, 39}}}},
        {"sprite", Sprite, 684, {{"BKEY_BUTTON_BASE17", {0, 0, 81, 34}}}},
        {"sprite", Sprite, 687, {{"BKEY_BUTTON_BASE17", {81, 34, 81, 34}}}},
        {"sprite", Sprite, 688, {{"BKEY_BUTTON_BASE18", {0, 0, 81, 34}}}},
        {"sprite", Sprite, 699, {{"BKEY_BUTTON_BASE18", {243, 68, 81, 34}}}},
        // Only 0 to 699 are sprites; the menu keys' 700 and up are not.
        {"sprite", Sprite, -1, std::nullopt},
        {"sprite", Sprite, 700, std::nullopt},
        {"sprite", Sprite, 779, std::nullopt},
        {"sprite", Sprite, SkinSheets::kNoSprite, std::nullopt},
    });
}

TEST(SkinSheetsTest, ControlBarAndTitleCells)
{
    // Four columns of 31 pixels and 558 / 31 = 18 rows give 72 icons, so 71 is the last: column 3
    // at x = 93, row 17 at y = 527.
    constexpr auto Icon = &SkinSheets::MenuIcon;
    // The eight cells start at y = 21, below the strip that titles 20 and 22 use. Cell 7 is in
    // column 3 of the second row, at x = 3 * 57 = 171 and y = 21 + 19 = 40.
    constexpr auto Bar = &SkinSheets::MenuBarCell;
    // The titles checked up to 19 are 21 pixels high and stacked, so y is 21 times the number:
    // title 19 lies at 399 and ends at the sheet's height of 420.
    constexpr auto Title = &SkinSheets::TitleBar;
    // Six buttons to a row, to the right of the 645-pixel titles: button 11 is at x = 645 + 5 * 15
    // = 720 and y = 15 + 15 = 30.
    constexpr auto Button = &SkinSheets::TitleButton;
    ExpectCells({
        {"menu icon", Icon, 0, {{"BMP_MENU_ICON_BASE", {0, 0, 31, 31}}}},
        {"menu icon", Icon, 3, {{"BMP_MENU_ICON_BASE", {93, 0, 31, 31}}}},
        {"menu icon", Icon, 4, {{"BMP_MENU_ICON_BASE", {0, 31, 31, 31}}}},
        {"menu icon", Icon, 71, {{"BMP_MENU_ICON_BASE", {93, 527, 31, 31}}}},
        {"menu icon", Icon, 72, std::nullopt},
        {"menu icon", Icon, SkinSheets::kNoSprite, std::nullopt},
        {"menu bar", Bar, 0, {{"BMP_MENU_BAR_BASE", {0, 21, 57, 19}}}},
        {"menu bar", Bar, 3, {{"BMP_MENU_BAR_BASE", {171, 21, 57, 19}}}},
        {"menu bar", Bar, 7, {{"BMP_MENU_BAR_BASE", {171, 40, 57, 19}}}},
        {"menu bar", Bar, 8, std::nullopt},
        {"title", Title, 0, {{"BMP_TITLE_BAR_BASE", {0, 0, 645, 21}}}},
        {"title", Title, 3, {{"BMP_TITLE_BAR_BASE", {0, 63, 645, 21}}}},
        {"title", Title, 4, {{"BMP_TITLE_BAR_BASE", {0, 84, 491, 21}}}},
        {"title", Title, 7, {{"BMP_TITLE_BAR_BASE", {0, 147, 491, 21}}}},
        {"title", Title, 8, {{"BMP_TITLE_BAR_BASE", {0, 168, 849, 21}}}},
        {"title", Title, 9, {{"BMP_TITLE_BAR_BASE", {0, 189, 654, 21}}}},
        {"title", Title, 12, {{"BMP_TITLE_BAR_BASE", {0, 252, 654, 21}}}},
        {"title", Title, 13, {{"BMP_TITLE_BAR_BASE", {0, 273, 491, 21}}}},
        {"title", Title, 14, {{"BMP_TITLE_BAR_BASE", {0, 294, 491, 21}}}},
        {"title", Title, 15, {{"BMP_TITLE_BAR_BASE", {0, 315, 500, 21}}}},
        {"title", Title, 18, {{"BMP_TITLE_BAR_BASE", {0, 378, 500, 21}}}},
        {"title", Title, 19, {{"BMP_TITLE_BAR_BASE", {0, 399, 971, 21}}}},
        {"title", Title, 20, {{"BMP_MENU_BAR_BASE", {0, 0, 79, 21}}}},
        {"title", Title, 22, {{"BMP_MENU_BAR_BASE", {0, 0, 79, 21}}}},
        {"title", Title, -1, std::nullopt},
        {"title button", Button, 0, {{"BMP_TITLE_BAR_BASE", {645, 15, 15, 15}}}},
        {"title button", Button, 5, {{"BMP_TITLE_BAR_BASE", {720, 15, 15, 15}}}},
        {"title button", Button, 6, {{"BMP_TITLE_BAR_BASE", {645, 30, 15, 15}}}},
        {"title button", Button, 11, {{"BMP_TITLE_BAR_BASE", {720, 30, 15, 15}}}},
        {"title button", Button, 12, std::nullopt},
    });
}

// Each key sheet is exactly as large as its cells need, and no two cells share
// a pixel.
TEST(SkinSheetsTest, SpriteCellsFillTheirSheetsWithoutOverlap)
{
    for (const SheetInfo& sheet : SkinSheets::ControlBarSheets()) {
        const auto numbers = SkinSheets::SpritesOn(sheet.name);
        if (!numbers)
            continue;
        SCOPED_TRACE(sheet.name);
        std::vector<QRect> cells;
        // Starts as a null rectangle, which |= replaces with the first cell.
        QRect bounds;
        for (int number = numbers->first; number <= numbers->last; ++number) {
            const auto cell = SkinSheets::Sprite(number);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->sheet, sheet.name);
            // Testing against the earlier cells covers each pair once; rectangles that merely
            // touch do not intersect.
            for (const QRect& other : cells)
                EXPECT_FALSE(cell->rect.intersects(other)) << "sprite " << number;
            cells.push_back(cell->rect);
            bounds |= cell->rect;
        }
        // Compares the outer bounds, not each pixel: on BKEY_BUTTON_BASE13 the 67-wide cells end
        // at x = 134, and the 70-wide row is what reaches 140.
        EXPECT_EQ(bounds, QRect(QPoint(0, 0), sheet.size));
    }
}

} // namespace
