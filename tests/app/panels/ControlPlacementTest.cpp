/*
 * Checks where a form opened from a key is placed on the screen. A fake image source gives every
 * key the same rectangle, which each case sets before it asks for the position. The cases cover
 * the normal place below the key, the switch to the other side, and forms too large for either
 * side.
 */
#include "app/panels/ControlPlacement.h"

#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

using namespace panels;
using testing_support::CaseName;

class FixedImage final : public KeyImage {
public:
    bool IsCursorOver() const override { return true; }
    ScreenRect Bounds() const override { return bounds; }

    ScreenRect bounds;
};

// Every key shows as one image at a place the test chooses.
class OneImageEverywhere final : public KeyImageSource {
public:
    // The method is const but hands out a changeable pointer, which is why the image is mutable.
    KeyImage* FindImage(PanelWindow /*window*/, std::string_view /*name*/) const override { return &image; }

    mutable FixedImage image;
};

constexpr ScreenRect WorkArea = {0, 0, 1920, 1040};

// Key and work area are given as left, top, width and height.
struct PlacementCase {
    const char* name;
    ScreenRect key;
    ScreenPoint cursor;
    FormSize form;
    ScreenPoint expected;
    // Comes last with a default, so that cases on the plain screen can leave it out.
    ScreenRect work = WorkArea;
};
using testing_support::PrintTo;

// The gap to the key is 10 pixels. In the corner case 1810 + 300 passes 1920, so the form goes
// left to 1510; below would end at 1210, past 1040, so it goes above to 980 - 10 - 200 = 770. A
// form 1900 wide at 100 overshoots by 80 to the right and 1800 to the left, so it sits flush right
// at 20.
const PlacementCase PlacementCases[] = {
    {"BelowTheKeyAtTheCursor", {400, 300, 40, 20}, {410, 310}, {300, 200}, {410, 330}},
    {"BottomRightCornerGoesAboveAndLeft", {1800, 980, 40, 20}, {1810, 990}, {300, 200}, {1510, 770}},
    {"FlushRightWhenLeftOfTheCursorOvershootsMore", {100, 300, 40, 20}, {100, 310}, {1900, 200}, {20, 330}},
    {"AtZeroWhenTheRightEdgeOvershootsMore", {1000, 300, 40, 20}, {1000, 310}, {1900, 200}, {0, 330}},
    {"FlushWithTheBottomWhenAboveOvershootsMore", {400, 30, 40, 20}, {410, 40}, {300, 1030}, {410, 10}},
    {"AtTheTopWhenTheBottomOvershootsMore", {400, 600, 40, 20}, {410, 610}, {300, 1000}, {410, 0}},
    {"WithinAWorkAreaBelowATopBar", {400, 940, 40, 20}, {410, 950}, {300, 200}, {410, 730}, {0, 40, 1920, 1040}},
};

class ControlPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    ControlPlacementTest()
    {
        rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
        BindKeyImages(images);
    }
    // The key table refers to the images member, so it is cleared before that member goes.
    ~ControlPlacementTest() override { ClearKeyImages(); }

    OneImageEverywhere images;
};

TEST_P(ControlPlacementTest, TheFormStaysOnTheWorkArea)
{
    const PlacementCase& c = GetParam();
    images.image.bounds = c.key;
    EXPECT_EQ(PlaceControlBelowKey(c.form, KeyMainDup, c.work, c.cursor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, ControlPlacementTest, ::testing::ValuesIn(PlacementCases), CaseName());

TEST(ControlPlacement, AKeyWithoutImageCountsAsALineAtTheCursor)
{
    ClearKeyImages();
    // The missing key counts as a line without height at 310, and the gap of 10 gives 320.
    EXPECT_EQ(PlaceControlBelowKey({300, 200}, KeyMainDup, WorkArea, {410, 310}), (ScreenPoint{410, 320}));
    // The dialog variant takes no key code and goes by the held key, so that is reset too.
    KeyLayer.heldKey = KeyNone;
    EXPECT_EQ(PlaceDialogBelowKey({300, 200}, WorkArea, {410, 310}), (ScreenPoint{410, 320}));
}

} // namespace
