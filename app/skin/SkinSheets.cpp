#include "app/skin/SkinSheets.h"

#include <algorithm>
#include <iterator>

namespace skin {
namespace {

constexpr std::string_view kMenuIconSheet = "BMP_MENU_ICON_BASE";
constexpr std::string_view kMenuBarSheet = "BMP_MENU_BAR_BASE";
constexpr std::string_view kTitleBarSheet = "BMP_TITLE_BAR_BASE";

// The key sheets are as large as their cells laid out row by row; the other
// three have the sizes their cutters need.
constexpr SheetInfo kControlBarSheets[] = {
    {kMenuIconSheet, {124, 558}},
    {kMenuBarSheet, {228, 59}},
    {kTitleBarSheet, {971, 420}},
    {"BKEY_BUTTON_BASE01", {132, 594}},
    {"BKEY_BUTTON_BASE02", {180, 684}},
    {"BKEY_BUTTON_BASE03", {90, 108}},
    {"BKEY_BUTTON_BASE04", {66, 234}},
    {"BKEY_BUTTON_BASE05", {50, 684}},
    {"BKEY_BUTTON_BASE06", {40, 480}},
    {"BKEY_BUTTON_BASE07", {176, 483}},
    {"BKEY_BUTTON_BASE08", {156, 294}},
    {"BKEY_BUTTON_BASE09", {48, 168}},
    {"BKEY_BUTTON_BASE10", {42, 276}},
    {"BKEY_BUTTON_BASE11", {180, 90}},
    {"BKEY_BUTTON_BASE12", {90, 54}},
    {"BKEY_BUTTON_BASE13", {140, 90}},
    {"BKEY_BUTTON_BASE14", {248, 84}},
    {"BKEY_BUTTON_BASE16", {84, 156}},
    {"BKEY_BUTTON_BASE17", {162, 68}},
    {"BKEY_BUTTON_BASE18", {324, 102}},
};

// A run of key sprite numbers with one cell size. The cell of number n is
// column (n - sheetFirst) mod perRow, row (n - sheetFirst) div perRow of its
// sheet; a sheet whose last cells are wider has two runs sharing sheetFirst.
struct SpriteRun {
    int first;
    int last;
    int sheetFirst;
    std::string_view sheet;
    QSize cell;
    int perRow;
};

constexpr SpriteRun kSpriteRuns[] = {
    {0, 131, 0, "BKEY_BUTTON_BASE01", {33, 18}, 4},
    {132, 283, 132, "BKEY_BUTTON_BASE02", {45, 18}, 4},
    {284, 295, 284, "BKEY_BUTTON_BASE03", {45, 18}, 2},
    {296, 321, 296, "BKEY_BUTTON_BASE04", {33, 18}, 2},
    {322, 397, 322, "BKEY_BUTTON_BASE05", {25, 18}, 2},
    {398, 445, 398, "BKEY_BUTTON_BASE06", {20, 20}, 2},
    {446, 537, 446, "BKEY_BUTTON_BASE07", {44, 21}, 4},
    {538, 593, 538, "BKEY_BUTTON_BASE08", {39, 21}, 4},
    {594, 609, 594, "BKEY_BUTTON_BASE09", {24, 21}, 2},
    {610, 633, 610, "BKEY_BUTTON_BASE10", {21, 23}, 2},
    {634, 653, 634, "BKEY_BUTTON_BASE11", {45, 18}, 4},
    {654, 659, 654, "BKEY_BUTTON_BASE12", {45, 18}, 2},
    {660, 667, 660, "BKEY_BUTTON_BASE13", {67, 18}, 2},
    {668, 669, 660, "BKEY_BUTTON_BASE13", {70, 18}, 2},
    {670, 675, 670, "BKEY_BUTTON_BASE14", {124, 28}, 2},
    {676, 683, 676, "BKEY_BUTTON_BASE16", {42, 39}, 2},
    {684, 687, 684, "BKEY_BUTTON_BASE17", {81, 34}, 2},
    {688, 699, 688, "BKEY_BUTTON_BASE18", {81, 34}, 4},
};

// Menu icons: 31 x 31, four to a row.
constexpr QSize kMenuIconCell{31, 31};
constexpr int kMenuIconsPerRow = 4;
constexpr int kMenuIconCount = 72;

// Menu-bar cells: 57 x 19, four to a row, below the control bar's title strip.
constexpr QSize kMenuBarCell{57, 19};
constexpr int kMenuBarCellsPerRow = 4;
constexpr int kMenuBarCellCount = 8;
constexpr QPoint kMenuBarCellsOrigin{0, 21};
constexpr QRect kControlBarTitle{0, 0, 79, 21};

// Title strips: 21 high, one under the other, each as wide as its window.
constexpr int kTitleStripHeight = 21;
constexpr int kTitleStripWidths[] = {
    645, 645, 645, 645, // component panels, two receivers
    491, 491, 491, 491, // component panels, one receiver
    849,                // receiver panel, two receivers
    654, 654, 654, 654, // receiver panel, one receiver
    491, 491,           // DTMF and DSP panels
    500, 500, 500, 500, // compact panel, one receiver
    971,                // compact panel, two receivers
};
constexpr int kTitleStripCount = std::size(kTitleStripWidths);

// Title buttons: 15 x 15, right of the component panels' strips, six to a row.
constexpr int kTitleButtonSide = 15;
constexpr int kTitleButtonsLeft = 645;
constexpr int kTitleButtonsTop = 15;
constexpr int kTitleButtonsPerRow = 6;
constexpr int kTitleButtonCount = 12;

// Cell `index` of a grid of equal cells laid out row by row from `origin`.
QRect GridCell(QPoint origin, QSize cell, int perRow, int index)
{
    return {origin + QPoint(index % perRow * cell.width(), index / perRow * cell.height()), cell};
}

const SpriteRun* FindRun(int number)
{
    const auto run = std::find_if(std::begin(kSpriteRuns), std::end(kSpriteRuns),
                                  [number](const SpriteRun& r) { return number >= r.first && number <= r.last; });
    return run == std::end(kSpriteRuns) ? nullptr : run;
}

// Pictures that have a twin right after them, and when the twin is drawn.
struct SpriteTwins {
    int first;
    int last;
    bool dStar; // else the region variant
};

constexpr SpriteTwins kSpriteTwins[] = {
    {24, 27, true},
    {96, 99, true},
    {152, 155, false},
    {184, 187, false},
};
constexpr int kTwinDistance = 4;

} // namespace

std::span<const SheetInfo> SkinSheets::ControlBarSheets()
{
    return kControlBarSheets;
}

std::optional<SheetInfo> SkinSheets::Sheet(std::string_view name)
{
    for (const SheetInfo& sheet : kControlBarSheets) {
        if (sheet.name == name)
            return sheet;
    }
    return std::nullopt;
}

std::optional<SheetCell> SkinSheets::Sprite(int number)
{
    const SpriteRun* run = FindRun(number);
    if (!run)
        return std::nullopt;
    return SheetCell{run->sheet, GridCell({0, 0}, run->cell, run->perRow, number - run->sheetFirst)};
}

int SkinSheets::SubstituteSprite(int number, bool dvOpt, bool regionSet)
{
    for (const SpriteTwins& twins : kSpriteTwins) {
        if (number >= twins.first && number <= twins.last && (twins.dStar ? dvOpt : regionSet))
            return number + kTwinDistance;
    }
    return number;
}

std::optional<SpriteNumbers> SkinSheets::SpritesOn(std::string_view sheet)
{
    std::optional<SpriteNumbers> numbers;
    for (const SpriteRun& run : kSpriteRuns) {
        if (run.sheet != sheet)
            continue;
        if (numbers)
            numbers->last = run.last;
        else
            numbers = SpriteNumbers{run.first, run.last};
    }
    return numbers;
}

std::optional<SheetCell> SkinSheets::MenuIcon(int index)
{
    if (index < 0 || index >= kMenuIconCount)
        return std::nullopt;
    return SheetCell{kMenuIconSheet, GridCell({0, 0}, kMenuIconCell, kMenuIconsPerRow, index)};
}

std::optional<SheetCell> SkinSheets::MenuBarCell(int index)
{
    if (index < 0 || index >= kMenuBarCellCount)
        return std::nullopt;
    return SheetCell{kMenuBarSheet, GridCell(kMenuBarCellsOrigin, kMenuBarCell, kMenuBarCellsPerRow, index)};
}

std::optional<SheetCell> SkinSheets::TitleBar(int index)
{
    if (index < 0)
        return std::nullopt;
    if (index >= kTitleStripCount)
        return SheetCell{kMenuBarSheet, kControlBarTitle};
    return SheetCell{kTitleBarSheet, QRect(0, index * kTitleStripHeight, kTitleStripWidths[index], kTitleStripHeight)};
}

std::optional<SheetCell> SkinSheets::TitleButton(int index)
{
    if (index < 0 || index >= kTitleButtonCount)
        return std::nullopt;
    return SheetCell{kTitleBarSheet, GridCell({kTitleButtonsLeft, kTitleButtonsTop},
                                              {kTitleButtonSide, kTitleButtonSide}, kTitleButtonsPerRow, index)};
}

} // namespace skin
