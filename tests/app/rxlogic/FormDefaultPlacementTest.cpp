/*
 * Checks where PlaceFormDefault puts a window in a work area: one never placed gets the spot of
 * its kind, one already placed is moved just far enough to stay reachable.
 */
#include "app/rxlogic/FormDefaultPlacement.h"

#include <gtest/gtest.h>

namespace {

using core::WindowRect;
using rxlogic::FormKind;
using rxlogic::NeverPlaced;

TEST(FormDefaultPlacementTest, WindowsNeverPlacedGoToTheirSpotAndEveryWindowStaysReachable)
{
    const WindowRect work{10, 20, 1920, 1040};
    struct Case {
        FormKind kind;
        WindowRect window;
        int left;
        int top;
    };
    // The work area ends at 1930 across and 1060 down, and 16 pixels must stay inside it: 1930 -
    // 16 = 1914, 1060 - 16 = 1044, and on the left 10 + 16 - 300 = -274. The top may not rise
    // above 20.
    const Case cases[] = {
        {FormKind::Mode, {NeverPlaced, NeverPlaced, 300, 170}, 89, 194},
        {FormKind::ControlBarForm, {NeverPlaced, NeverPlaced, 300, 40}, 10, 20},
        {FormKind::Scope, {NeverPlaced, NeverPlaced, 300, 170}, 89, 542},
        {FormKind::Other, {NeverPlaced, NeverPlaced, 300, 170}, 109, 40},
        {FormKind::Tuner, {5000, 100, 300, 170}, 1914, 100},
        {FormKind::Tuner, {100, 5000, 300, 170}, 100, 1044},
        {FormKind::Tuner, {-1000, 0, 300, 170}, -274, 20},
    };
    for (const Case& c : cases) {
        const WindowRect placed = rxlogic::PlaceFormDefault(c.kind, c.window, work);
        EXPECT_EQ(placed.left, c.left) << static_cast<int>(c.kind) << " " << c.window.left;
        EXPECT_EQ(placed.top, c.top) << static_cast<int>(c.kind) << " " << c.window.top;
        EXPECT_EQ(placed.width, c.window.width);
    }
}

} // namespace
