/*
 * Checks the drawing of skin cells from two sides. The blit tests draw a numbered cell into an
 * image and compare it pixel by pixel with the same rectangle cut straight from the named sheet,
 * so a wrong number, offset or scale shows up. The key sprite tests draw nothing: they walk the
 * table that maps arrangement, key code and visual state to a sprite number, and look up the cell
 * behind each number. One of them compares cell sizes with a hand-written list, the other checks
 * that the cells lie inside their sheets.
 */
#include "app/skin/SkinBlits.h"

#include "app/display/KeySprites.h"
#include "app/panels/KeyCodes.h"
#include "app/skin/SkinResources.h"

#include <gtest/gtest.h>

namespace {

using skin::ControlBarSheets;
using skin::SkinResources;
using skin::SkinSheets;

// The reference picture. QImage counts images of different formats as unequal, so both sides of a
// comparison are brought to RGB32 first.
QImage Cut(std::string_view sheet, const QRect& rect)
{
    return SkinResources::Load(sheet).copy(rect).convertToFormat(QImage::Format_RGB32);
}

class SkinBlitsTest : public ::testing::Test {
protected:
    static const ControlBarSheets& Bar()
    {
        // Built on first use and then shared by the tests of this fixture, so the sheets are
        // loaded once. It is const, so no test can change what another one sees.
        static const ControlBarSheets bar;
        return bar;
    }
};

TEST_F(SkinBlitsTest, EachRoutineCopiesItsCellUnscaled)
{
    using Blit = void (*)(const ControlBarSheets&, QImage&, int);
    // These lambdas capture nothing and so convert to the plain Blit pointer; that lets sprites
    // with different options share one table with the menu and title routines.
    const auto plainSprite = [](const ControlBarSheets& bar, QImage& image, int number) {
        skin::DrawSkinSprite(bar, image, number, {});
    };
    const auto dStarSprite = [](const ControlBarSheets& bar, QImage& image, int number) {
        skin::DrawSkinSprite(bar, image, number, {.dvOpt = true});
    };
    const auto regionSprite = [](const ControlBarSheets& bar, QImage& image, int number) {
        skin::DrawSkinSprite(bar, image, number, {.regionSet = true});
    };
    // The rectangles are written out by hand so that they do not depend on the lookup under test.
    // The first sheet has four 33x18 cells to a row: sprite 131 is row 32, column 3, hence x = 3 *
    // 33 = 99 and y = 32 * 18 = 576. A twin lies four numbers, one row, further on: 25 with the
    // D-STAR option is drawn from cell 29 at (33, 126), and 152 with the region set from cell 156
    // at (0, 108). Sprite 28 has no twin and stays at its own place.
    const struct {
        const char* what;
        Blit blit;
        int index;
        std::string_view sheet;
        QRect source;
    } cases[] = {
        {"last cell of the first sheet", plainSprite, 131, "BKEY_BUTTON_BASE01", {99, 576, 33, 18}},
        {"first cell of the second sheet", plainSprite, 132, "BKEY_BUTTON_BASE02", {0, 0, 45, 18}},
        {"narrow cell of the tab sheet", plainSprite, 667, "BKEY_BUTTON_BASE13", {67, 54, 67, 18}},
        {"wide cell of the tab sheet", plainSprite, 668, "BKEY_BUTTON_BASE13", {0, 72, 70, 18}},
        {"D-STAR twin", dStarSprite, 25, "BKEY_BUTTON_BASE01", {33, 126, 33, 18}},
        {"D-STAR twin, one receiver", dStarSprite, 96, "BKEY_BUTTON_BASE01", {0, 450, 33, 18}},
        {"no D-STAR twin past the range", dStarSprite, 28, "BKEY_BUTTON_BASE01", {0, 126, 33, 18}},
        {"region twin", regionSprite, 152, "BKEY_BUTTON_BASE02", {0, 108, 45, 18}},
        {"region twin, SUB", regionSprite, 187, "BKEY_BUTTON_BASE02", {135, 252, 45, 18}},
        {"no region twin without the region", plainSprite, 152, "BKEY_BUTTON_BASE02", {0, 90, 45, 18}},
        {"menu icon", skin::DrawMenuIcon, 5, "BMP_MENU_ICON_BASE", {31, 31, 31, 31}},
        {"menu-bar cell", skin::DrawMenuBarCell, 6, "BMP_MENU_BAR_BASE", {114, 40, 57, 19}},
        {"title strip of the compact panel", skin::DrawTitleBar, 19, "BMP_TITLE_BAR_BASE", {0, 399, 971, 21}},
        {"title strip of the control bar", skin::DrawTitleBar, 22, "BMP_MENU_BAR_BASE", {0, 0, 79, 21}},
        {"title button", skin::DrawTitleButton, 8, "BMP_TITLE_BAR_BASE", {675, 30, 15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as a null image, so the routine has to give it the size of the cell; the size
        // check below depends on that.
        QImage image;
        c.blit(Bar(), image, c.index);
        EXPECT_EQ(image.size(), c.source.size());
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), Cut(c.sheet, c.source));
    }
}

TEST_F(SkinBlitsTest, NothingIsDrawnForNoSpriteOrNumbersPastTheSheets)
{
    // Both twin options are switched on, so the substitution must not turn one of these numbers
    // into a valid cell either.
    for (const int number : {int(SkinSheets::kNoSprite), 700, 779, -1}) {
        SCOPED_TRACE(number);
        QImage image(33, 18, QImage::Format_RGB32);
        // The fill makes a stray write visible. The copy taken next shares its pixels only until
        // something is drawn into the image, so it keeps the old content.
        image.fill(Qt::magenta);
        const QImage before = image;
        skin::DrawSkinSprite(Bar(), image, number, {.dvOpt = true, .regionSet = true});
        skin::DrawMenuIcon(Bar(), image, number);
        EXPECT_EQ(image, before);
    }
}

// A key image larger than a sprite keeps what lies outside it; a title
// strip's bitmap takes the strip's size whatever it had.
TEST_F(SkinBlitsTest, TargetsKeepTheirSizeButTitleStripsAreResized)
{
    QImage key(40, 20, QImage::Format_RGB32);
    key.fill(Qt::magenta);
    skin::DrawSkinSprite(Bar(), key, 0, {});
    EXPECT_EQ(key.size(), QSize(40, 20));
    EXPECT_EQ(key.copy(0, 0, 33, 18), Cut("BKEY_BUTTON_BASE01", {0, 0, 33, 18}));
    // Column 35, row 19 lies right of and below the 33x18 sprite, so the fill colour must still be
    // there.
    EXPECT_EQ(key.pixel(35, 19), QColor(Qt::magenta).rgb());
    QImage strip(10, 10, QImage::Format_RGB32);
    // Strip 4 is 491x21, larger than the 10x10 image in both directions, so the image has to be
    // replaced and not just painted over.
    skin::DrawTitleBar(Bar(), strip, 4);
    EXPECT_EQ(strip.size(), QSize(491, 21));
}

// The key images of the panels, by arrangement and code, with their sizes.
struct KeyImageSize {
    int arrangement;
    uint16_t first;
    uint16_t last;
    QSize size;
};

// The same code can have another size in another arrangement: code 3 is 25x18 in arrangement 0,
// 24x21 in 1 and 42x39 in 2. Codes missing from the list, such as 57 to 60 in arrangement 0, are
// not checked for size, so a new key needs an entry here.
constexpr KeyImageSize kKeyImageSizes[] = {
    // Tuner.
    {0, 0, 0, {33, 18}}, {0, 1, 6, {25, 18}}, {0, 7, 9, {33, 18}}, {0, 10, 15, {25, 18}}, {0, 16, 17, {33, 18}},
    {0, 18, 29, {20, 20}}, {0, 30, 31, {33, 18}},
    // Mode panel.
    {0, 32, 40, {33, 18}}, {0, 41, 52, {45, 18}}, {0, 53, 56, {33, 18}},
    // Meter and scan panel.
    {0, 61, 61, {33, 18}}, {0, 62, 67, {45, 18}}, {0, 68, 69, {25, 18}}, {0, 70, 70, {33, 18}},
    {0, 71, 76, {45, 18}}, {0, 77, 78, {25, 18}},
    // Band scope, in the component and the compact arrangement.
    {0, 79, 83, {25, 18}}, {0, 84, 85, {45, 18}}, {0, 86, 87, {25, 18}},
    {2, 79, 83, {25, 18}}, {2, 84, 85, {45, 18}}, {2, 86, 87, {25, 18}},
    // DSP and DTMF panels, in every arrangement.
    {0, 88, 93, {45, 18}}, {1, 88, 93, {45, 18}}, {2, 88, 93, {45, 18}},
    {0, 94, 97, {67, 18}}, {0, 98, 98, {70, 18}}, {0, 99, 101, {124, 28}}, {0, 102, 102, {45, 18}},
    {0, 103, 105, {45, 18}}, {0, 106, 109, {67, 18}}, {0, 110, 110, {70, 18}}, {0, 111, 113, {124, 28}},
    {0, 114, 114, {45, 18}},
    // Receiver panel.
    {1, 0, 0, {39, 21}}, {1, 1, 6, {24, 21}}, {1, 9, 9, {39, 21}}, {1, 18, 28, {21, 23}}, {1, 32, 43, {39, 21}},
    {1, 44, 56, {44, 21}}, {1, 62, 67, {44, 21}}, {1, 68, 69, {24, 21}},
    // Compact panel.
    {2, 3, 6, {42, 39}}, {2, 7, 8, {81, 34}}, {2, 12, 15, {42, 39}}, {2, 16, 17, {81, 34}}, {2, 32, 35, {81, 34}},
    {2, 67, 67, {81, 34}}, {2, 76, 76, {81, 34}},
};

// Each key's pictures fill its image exactly, in every state and with either
// twin, so a key is never clipped or left with a margin of old pixels.
TEST(KeySpriteTableTest, SpritesHaveTheSizeOfTheirKeyImages)
{
    for (const KeyImageSize& keys : kKeyImageSizes) {
        for (uint16_t code = keys.first; code <= keys.last; ++code) {
            for (uint8_t state = 0; state < display::KeyVisualStateCount; ++state) {
                const uint32_t sprite = display::KeySpriteOf(keys.arrangement, code, state);
                // A state without a picture is allowed and has no size to compare.
                if (sprite == display::NoKeySprite)
                    continue;
                SCOPED_TRACE(testing::Message() << "arrangement " << keys.arrangement << " code " << code << " state "
                                                << int(state) << " sprite " << sprite);
                // Both substitutions are switched together; a number without a twin is then simply
                // checked twice.
                for (const bool twin : {false, true}) {
                    const auto cell = SkinSheets::Sprite(SkinSheets::SubstituteSprite(int(sprite), twin, twin));
                    // ASSERT rather than EXPECT, because the next line dereferences the optional.
                    ASSERT_TRUE(cell);
                    EXPECT_EQ(cell->rect.size(), keys.size);
                }
            }
        }
    }
}

// Every number of the table is a cell of a sheet: a key sprite, a menu icon
// or a menu-bar cell.
TEST(KeySpriteTableTest, EverySpriteIsInsideItsSheet)
{
    for (int arrangement = 0; arrangement < display::KeyArrangementCount; ++arrangement) {
        for (uint16_t code = 0; code <= panels::LastImageKey; ++code) {
            for (uint8_t state = 0; state < display::KeyVisualStateCount; ++state) {
                // Goes through the whole table, also codes absent from the size list above. Twins
                // are not substituted here.
                const uint32_t sprite = display::KeySpriteOf(arrangement, code, state);
                SCOPED_TRACE(testing::Message() << arrangement << "/" << code << "/" << int(state) << ": " << sprite);
                std::optional<skin::SheetCell> cell;
                if (sprite == display::NoKeySprite)
                    continue;
                // The three kinds share one number space, each with its own start. The highest
                // range must be tested first, or menu-bar numbers would be taken for menu icons.
                // Subtracting the start gives the index within the kind.
                if (sprite >= display::FirstMenuBarSprite)
                    cell = SkinSheets::MenuBarCell(int(sprite - display::FirstMenuBarSprite));
                else if (sprite >= display::FirstMenuKeySprite)
                    cell = SkinSheets::MenuIcon(int(sprite - display::FirstMenuKeySprite));
                else
                    cell = SkinSheets::Sprite(int(sprite));
                ASSERT_TRUE(cell);
                // QRect::contains accepts a cell that touches the sheet's edge, so cells in the
                // last row and column pass.
                EXPECT_TRUE(QRect(QPoint(0, 0), SkinSheets::Sheet(cell->sheet)->size).contains(cell->rect));
            }
        }
    }
}

} // namespace
