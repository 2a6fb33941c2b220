/*
 * Checks the lookup from arrangement, key code and visual state to a sprite number, and the
 * painter that decides when a key is drawn and with which sprite. The table tests ask KeySpriteOf
 * directly and compare whole rows. The painting tests bind fake images, paint one key through
 * PaintKeyState and read back what the recording drawer received. What the painter draws depends
 * on global state: the current and previous highlight, LcdFlags, the key states and the receiver
 * layout. The fixture therefore sets these before each test and resets them afterwards.
 */
#include "app/display/KeySprites.h"

#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/rxlogic/ControlBarState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace display;
using namespace panels;

constexpr uint32_t None = NoKeySprite;

// Collects the sprites of one key for all its states, in state order. The painting tests show how
// a row is laid out: position 1 is the key at rest, 2 is pressed and lit, 3 is at rest and lit,
// and the last four positions repeat this for the one-receiver layout.
KeySpriteRow RowOf(int arrangement, uint16_t code)
{
    KeySpriteRow row{};
    for (uint8_t state = 0; state < KeyVisualStateCount; ++state)
        row[state] = KeySpriteOf(arrangement, code, state);
    return row;
}

TEST(KeySpritesTest, TellingRowsOfTheTable)
{
    // KeyMainDup in arrangement 0 reads 65 at rest, 67 when lit and 131 when lit in the
    // one-receiver layout. Arrangement 1 holds the same four sprites in both halves of its row, so
    // there the layout makes no difference.
    const struct {
        int arrangement;
        uint16_t code;
        KeySpriteRow row;
    } cases[] = {
        {0, KeyMainDup, {64, 65, 66, 67, 128, 129, 130, 131}},
        {1, KeyMainDup, {550, 551, 552, 553, 550, 551, 552, 553}},
        {2, KeyMainDup, {None, None, None, None, None, None, None, None}},
        {0, KeyMainTsDown, {386, 387, None, None, 388, 389, None, None}},
        {1, KeyMainTsDown, {594, 595, 594, 595, 594, 595, 594, 595}},
        {0, KeyMainChDown, {374, 375, None, None, 378, 379, None, None}},
        {1, KeyMainChDown, {594, 595, 594, 595, 594, 595, 594, 595}},
        {2, KeyMainChDown, {678, 679, 678, 679, 678, 679, 678, 679}},
        {0, KeySubDup, {68, 69, 70, 71, 128, 129, 130, 131}},
        {1, KeySubDup, {550, 551, 552, 553, 550, 551, 552, 553}},
        {0, KeyMainMoni, {48, 49, 50, 51, 120, 121, 122, 123}},
        {1, KeyMainMoni, {566, 567, 568, 569, 566, 567, 568, 569}},
        {2, KeyMainMoni, {692, 693, 694, 695, 692, 693, 694, 695}},
        {0, KeyDspOnOff, {634, 635, 636, 637, 634, 635, 636, 637}},
        {2, KeyDspOnOff, {634, 635, 636, 637, 634, 635, 636, 637}},
        {0, KeyMenuPower, {701, 700, 702, 703, 701, 700, 702, 703}},
        {2, KeyMenuPower, {701, 700, 702, 703, 701, 700, 702, 703}},
        {1, KeyLcdMain, {773, 772, 774, 775, 773, 772, 774, 775}},
        // A chosen DTMF tab stays pressed while it is lit.
        {0, KeyDtmfTab1, {660, 661, 660, 660, 660, 661, 660, 660}},
        {1, KeyScopeFreq, {180, 181, 182, 183, 180, 181, 182, 183}},
        // The compact arrangement has no band scope.
        {2, KeyScopeFreq, {None, None, None, None, None, None, None, None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "arrangement " << c.arrangement << " code " << c.code);
        EXPECT_EQ(RowOf(c.arrangement, c.code), c.row);
    }
}

TEST(KeySpritesTest, KeysWithoutPicturesAndCodesOutsideTheTable)
{
    // Counts the codes for which all eight states lack a picture. A row with gaps, such as
    // KeyMainTsDown in arrangement 0, is not counted. Giving a key its first picture or taking
    // away its last changes these totals.
    const auto emptyRows = [](int arrangement) {
        int empty = 0;
        for (uint16_t code = 0; code < KeyImageCount; ++code)
            empty += RowOf(arrangement, code) == KeySpriteRow{None, None, None, None, None, None, None, None};
        return empty;
    };
    EXPECT_EQ(emptyRows(0), 8);
    EXPECT_EQ(emptyRows(1), 8);
    EXPECT_EQ(emptyRows(2), 74);
    // One step past either end of the arrangements, and the first code past the table, must give
    // no sprite instead of reading outside it.
    EXPECT_EQ(KeySpriteOf(3, KeyMainDup, 0), None);
    EXPECT_EQ(KeySpriteOf(-1, KeyMainDup, 0), None);
    EXPECT_EQ(KeySpriteOf(0, KeyImageCount, 0), None);
}

// Every menu key shows its four looks from its own base, the same in every
// arrangement and layout.
TEST(KeySpritesTest, MenuKeysCountFromTheirIcons)
{
    const std::pair<uint16_t, uint32_t> bases[] = {
        {KeyMenuPower, 0},     {KeyMenuCompo, 4},      {KeyMenuReceiver, 8},   {KeyMenuCompact, 12},
        {KeyMenuMemory, 16},   {KeyMenuDtmfMain, 20},  {KeyMenuDtmfSub, 20},   {KeyMenuDsp, 24},
        {KeyMenuDiversity, 28}, {KeyMenuMultiChMon, 32}, {KeyMenuRecording, 44}, {KeyMenuAudio, 48},
        {KeyMenuSingleWatch, 64}, {KeyMenuExit, 60},   {KeyMenuShortCut, 36},  {KeyMenuPortSelect, 40},
        {KeyMenuClone, 56},    {KeyMenuDigital, 68},   {KeyLcdMain, 72},       {KeyLcdSub, 76},
    };
    for (const auto& [code, base] : bases) {
        SCOPED_TRACE(code);
        for (int arrangement = 0; arrangement < KeyArrangementCount; ++arrangement) {
            const uint32_t first = FirstMenuKeySprite + base;
            // Menu keys keep the resting look first and the pressed one second, so the first two
            // entries of each half are swapped compared with keys such as KeyMainDup. KeyLcdMain,
            // with base 72, gives 773, 772, 774, 775.
            EXPECT_EQ(RowOf(arrangement, code), (KeySpriteRow{first + 1, first, first + 2, first + 3, first + 1, first,
                                                              first + 2, first + 3}));
        }
    }
}

class FakeImage final : public KeyImage {
public:
    bool IsCursorOver() const override { return false; }
    ScreenRect Bounds() const override { return {}; }
};

// Every window answers with an image for every name.
class FakeWindows final : public KeyImageSource {
public:
    // Makes an image the first time a window and name are asked for and returns the same one
    // afterwards, so a test can compare images by address. The map owns the images, and it is
    // mutable because the lookup is const.
    KeyImage* FindImage(PanelWindow window, std::string_view name) const override
    {
        auto& image = images_[{window, std::string(name)}];
        if (!image)
            image = std::make_unique<FakeImage>();
        return image.get();
    }

private:
    mutable std::map<std::pair<PanelWindow, std::string>, std::unique_ptr<FakeImage>> images_;
};

class RecordingDrawer final : public KeySpriteDrawer {
public:
    void DrawKeySprite(KeyImage& image, uint32_t sprite) override { drawn.push_back({&image, sprite}); }
    std::vector<std::pair<KeyImage*, uint32_t>> drawn;
};

class KeyPaintingTest : public ::testing::Test {
protected:
    KeyPaintingTest()
    {
        ResetLcd();
        ResetKeyStates();
        rxlogic::ControlBar.PanelMode = 0;
        BindKeyImages(windows);
        // Two receivers select the first half of each sprite row; a test that clears this moves to
        // the second half.
        LcdCurrent.twoRx = 1;
        LcdCurrent.panel.highlightKey = KeyNone;
        LcdPrevious.panel.highlightKey = KeyNone;
    }
    ~KeyPaintingTest() override
    {
        // The bindings must go while the fake windows still exist: members are destroyed only
        // after this body has run, and the images die with them.
        ClearKeyImages();
        rxlogic::ControlBar = {};
        ResetLcd();
        ResetKeyStates();
    }

    // Paints the key, then ends the pass as the engine does.
    std::vector<uint32_t> Paint(uint16_t code, bool lit)
    {
        drawer.drawn.clear();
        PaintKeyState(code, lit, drawer);
        LcdPrevious.panel.highlightKey = LcdCurrent.panel.highlightKey;
        // Without this a forced full draw would carry over into the next call, and an unchanged
        // key would be drawn again.
        LcdFlags = 0;
        std::vector<uint32_t> sprites;
        for (const auto& [image, sprite] : drawer.drawn) {
            EXPECT_EQ(image, KeyImageOf(code));
            sprites.push_back(sprite);
        }
        return sprites;
    }

    FakeWindows windows;
    RecordingDrawer drawer;
};

TEST_F(KeyPaintingTest, KeysAreDrawnWhenTheirStateOrTheHighlightChanges)
{
    using Sprites = std::vector<uint32_t>;
    // The steps build on each other, since each call leaves behind the drawn state and highlight
    // that the next is compared with. While the key stays highlighted it is drawn in every pass,
    // even though its state is the same.
    LcdFlags = LcdDrawAll;
    EXPECT_EQ(Paint(KeyMainDup, false), Sprites{65});
    EXPECT_EQ(KeyStateNow[KeyMainDup], KeyStateAtRest);
    EXPECT_EQ(Paint(KeyMainDup, false), Sprites{}) << "unchanged";
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{67}) << "lit";
    EXPECT_EQ(KeyStateDrawn[KeyMainDup], KeyStateAtRest | KeyStateLit);
    LcdCurrent.panel.highlightKey = KeyMainDup;
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{66}) << "pressed";
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{66}) << "still the highlighted key";
    LcdCurrent.panel.highlightKey = KeyNone;
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{67}) << "released";
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{});
    LcdCurrent.twoRx = 0;
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{131}) << "one-receiver layout";
    LcdFlags = LcdDrawAll;
    EXPECT_EQ(Paint(KeyMainDup, true), Sprites{131}) << "everything drawn";
}

// A key whose state stays the same is drawn again when the highlight moves
// onto it or away from it, and only then.
TEST_F(KeyPaintingTest, HighlightMovingOntoOrAwayFromAnUnchangedKeyRedrawsIt)
{
    // Marks the key as already drawn in the state it is about to get, so that only the highlight
    // leaving it can cause the draw.
    KeyStateDrawn[KeyMainMoni] = KeyStateAtRest;
    LcdCurrent.panel.highlightKey = KeyMainMute;
    LcdPrevious.panel.highlightKey = KeyMainMoni;
    drawer.drawn.clear();
    PaintKeyState(KeyMainMoni, false, drawer);
    PaintKeyState(KeySubMoni, false, drawer);
    ASSERT_EQ(drawer.drawn.size(), 2u) << "the previous highlight, and a key never drawn";
    EXPECT_EQ(drawer.drawn[0].second, 49u);
    EXPECT_EQ(drawer.drawn[1].second, 53u);
}

TEST_F(KeyPaintingTest, KeysWithoutAnImageAreSkipped)
{
    // The fixture has already bound the images for mode 0, so they are bound again once the mode
    // has changed.
    rxlogic::ControlBar.PanelMode = 2;
    BindKeyImages(windows);
    LcdCurrent.panelMode = 2;
    LcdFlags = LcdDrawAll;
    EXPECT_TRUE(Paint(KeyDigit1, false).empty());
    // The state is still 0, not KeyStateAtRest: a key without an image is left before any state is
    // recorded for it.
    EXPECT_EQ(KeyStateNow[KeyDigit1], 0);
    EXPECT_EQ(Paint(KeyMainMoni, true), std::vector<uint32_t>{695});
    // The compact panel's duplex field is bound but has no key picture: its
    // panel's own drawing stays.
    EXPECT_TRUE(Paint(KeyMainDup, true).empty());
}

} // namespace
