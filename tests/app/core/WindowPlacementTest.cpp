/*
 * Checks the rectangle arithmetic that keeps a window on screen, centres it over another, and
 * shifts docked panels when their width changes. The functions take rectangles and return new
 * positions, so no real window is needed. Rectangles are written as left, top, width, height;
 * right and bottom edges are sums.
 */
#include "app/core/DockedPanels.h"
#include "app/core/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

using core::WindowRect;

const WindowRect WorkArea{0, 0, 1000, 800};

TEST(WindowPlacementTest, KeepsWindowsInsideTheWorkArea)
{
    struct Case {
        WindowRect window;
        WindowRect expected;
    };
    // In the second row 900 + 200 passes the right edge at 1000, so left becomes 1000 - 200 = 800;
    // likewise top becomes 800 - 100 = 700.
    const Case cases[] = {
        {{100, 100, 200, 100}, {100, 100, 200, 100}},
        {{900, 750, 200, 100}, {800, 700, 200, 100}},
        {{-50, -10, 200, 100}, {0, 0, 200, 100}},
        {{500, 500, 1200, 900}, {0, 0, 1200, 900}}, // too large: the top-left corner wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::KeepInWorkArea(c.window, WorkArea), c.expected) << c.window.left << ',' << c.window.top;
}

TEST(WindowPlacementTest, CentresOverTheReferenceWithinTheWorkArea)
{
    // Halves round down here: 100 + (300 - 101) / 2 = 199 and 100 + (200 - 51) / 2 = 174.
    EXPECT_EQ(core::CenterControl({0, 0, 101, 51}, {100, 100, 300, 200}, WorkArea), (WindowRect{199, 174, 101, 51}));
    EXPECT_EQ(core::CenterControl({0, 0, 400, 300}, {-100, -100, 200, 100}, WorkArea), (WindowRect{0, 0, 400, 300}));
    // A negative left is kept when the work area itself starts further left, at -500.
    EXPECT_EQ(core::CenterControl({0, 0, 300, 100}, {0, 0, 100, 100}, {-500, 0, 1500, 800}), (WindowRect{-100, 0, 300, 100}));
}

using Panels = std::array<WindowRect, core::DockedPanelCount>;
using Lefts = std::array<int, core::DockedPanelCount>;

constexpr int Single = 491;
constexpr int Dual = 645;

TEST(DockedPanelsTest, PanelWidthFollowsTheWatch)
{
    EXPECT_EQ(core::DockedPanelWidth(false), Single);
    EXPECT_EQ(core::DockedPanelWidth(true), Dual);
}

TEST(DockedPanelsTest, KeepsDockedPanelsSideBySideWhenTheyWiden)
{
    struct Case {
        const char* layout;
        Panels panels;
        Lefts expected;
    };
    // Expected lefts follow the panel index, not the order on screen. In the first row the second
    // panel starts at 100 + 491 = 591 and moves to 100 + 645 = 745. A gap of 520 - 491 = 29 still
    // counts as docked. Vertically, a top of 100 against a bottom of 100 counts as touching, but
    // 101 does not.
    const Case cases[] = {
        {"mode docked right of the tuner, the others apart",
         {{{100, 0, Single, 100}, {591, 0, Single, 100}, {2000, 500, Single, 100}, {3000, 900, Single, 100}}},
         {100, 745, 2000, 3000}},
        {"a row of four",
         {{{100, 0, Single, 100}, {591, 0, Single, 100}, {1082, 0, Single, 100}, {1573, 0, Single, 100}}},
         {100, 745, 1390, 2035}},
        {"within the 30-pixel snap, but not at 30",
         {{{0, 0, Single, 100}, {520, 0, Single, 100}, {Single + 30, 300, Single, 100}, {3000, 0, Single, 100}}},
         {0, Dual, Single + 30, 3000}},
        {"side by side but not overlapping vertically",
         {{{0, 0, Single, 100}, {Single, 101, Single, 100}, {2000, 500, Single, 100}, {3000, 900, Single, 100}}},
         {0, Single, 2000, 3000}},
        {"the tuner right of the mode panel moves, a later ordering overriding an earlier one",
         {{{Single, 0, Single, 100}, {0, 0, Single, 100}, {2 * Single, 0, Single, 100}, {3000, 900, Single, 100}}},
         {Dual, 0, 2 * Dual, 3000}},
        {"a panel below the chain, left of its last member",
         {{{0, 0, Single, 100}, {Single, 0, Single, 100}, {2 * Single, 0, Single, 100}, {Single, 100, Single, 100}}},
         {0, Dual, 2 * Dual, Dual}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ReflowDockedComponents(c.panels, Dual), c.expected) << c.layout;
}

} // namespace
