#include "app/panels/PanelDocking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace panels;
using core::MeterScanPanel;
using core::ModePanel;
using core::ScopePanel;
using core::TunerPanel;

constexpr int32_t H = PanelDocking::WindowHeight;

MoveRect At(int32_t left, int32_t top, int32_t width = 491)
{
    return {left, top, left + width, top + H};
}

class PanelDockingTest : public ::testing::Test {
protected:
    PanelDockingTest()
    {
        Show(TunerPanel, 100, 100, 645);
        Show(ModePanel, 1000, 600, 491);
        Show(MeterScanPanel, 1000, 900, 491);
    }

    void Show(DockedPanel window, int left, int top, int width)
    {
        windows[window] = {true, true, {left, top, width, H}};
    }

    // One step of a drag of `window` to the proposed corner, with the cursor
    // `grip` below and right of it; the window then stands where it snapped.
    MoveRect Drag(DockedPanel window, int32_t left, int32_t top, ScreenPoint grip = {30, 10})
    {
        MoveRect r = At(left, top, windows[window].bounds.width);
        docking.SnapToComponents(window, r, windows, {left + grip.x, top + grip.y});
        windows[window].bounds.left = r.left;
        windows[window].bounds.top = r.top;
        return r;
    }

    PanelDocking docking;
    DockWindows windows;
};

TEST_F(PanelDockingTest, SnapsToAnEdgeWithinTheSnapDistance)
{
    const struct {
        const char* what;
        MoveRect proposed;
        MoveRect snapped;
    } cases[] = {
        {"19 px below", At(150, 100 + H + 19), At(150, 100 + H)},
        {"20 px below", At(150, 100 + H + 20), At(150, 100 + H + 20)},
        {"above", At(150, 100 - H - 10), At(150, 100 - H)},
        {"right of", At(100 + 645 + 12, 130), At(100 + 645, 130)},
        {"left of, edge to edge", At(100 - 491 - 15, 130), At(100 - 491, 130)},
        {"below and with left edges aligned", At(110, 100 + H + 5), At(100, 100 + H)},
        {"beside and with top edges aligned", At(100 + 645 + 3, 112), At(100 + 645, 100)},
        // Wider than the tuner, both edges outside its extent: no vertical snap.
        {"wider, straddling", At(90, 100 + H + 5, 700), At(90, 100 + H + 5, 700)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelDocking fresh;
        MoveRect r = c.proposed;
        fresh.SnapToComponents(ModePanel, r, windows, {r.left + 30, r.top + 10});
        EXPECT_EQ(r, c.snapped);
        EXPECT_EQ(fresh.Attached(ModePanel, TunerPanel), !(c.snapped == c.proposed));
    }
}

TEST_F(PanelDockingTest, AlignmentNeedsTheOtherAxisTouchingInTheSameMove)
{
    // 5 px off the tuner's left edge but not stacked on it: no alignment.
    windows[TunerPanel].bounds = {100, 100, 645, H};
    EXPECT_EQ(Drag(MeterScanPanel, 105, 100 + H + 40), At(105, 100 + H + 40));
    EXPECT_FALSE(docking.Attached(MeterScanPanel, TunerPanel));
}

TEST_F(PanelDockingTest, ASnapHoldsUntilTheCursorLeavesItsAnchorByMoreThanTheReleaseDistance)
{
    // The window snaps below the tuner 10 px up from where the cursor puts it.
    EXPECT_EQ(Drag(ModePanel, 150, 100 + H + 10), At(150, 100 + H));
    const int32_t anchor = docking.Snap(ModePanel).anchorY;
    EXPECT_TRUE(docking.Snap(ModePanel).latchV);
    EXPECT_TRUE(docking.Attached(TunerPanel, ModePanel));
    // Moving the cursor 25 px from the anchor keeps it there...
    MoveRect r = At(150, 100 + H + 10);
    docking.SnapToComponents(ModePanel, r, windows, {180, anchor + 25});
    EXPECT_EQ(r.top, 100 + H);
    // ...26 px pulls it off, its top 10 px above the cursor, and detaches it
    // (the window proposed where a grip lower on the title puts it).
    r = At(150, anchor + 6);
    docking.SnapToComponents(ModePanel, r, windows, {180, anchor + 26});
    EXPECT_EQ(r, At(150, anchor + 26 - 10));
    EXPECT_FALSE(docking.Snap(ModePanel).latchV);
    EXPECT_FALSE(docking.Attached(TunerPanel, ModePanel));
}

TEST_F(PanelDockingTest, AMoveWithoutSnapClearsTheLatchesAndThePairs)
{
    Drag(ModePanel, 150, 100 + H + 5);
    ASSERT_TRUE(docking.Attached(ModePanel, TunerPanel));
    Drag(ModePanel, 900, 700);
    EXPECT_FALSE(docking.Attached(ModePanel, TunerPanel));
    EXPECT_FALSE(docking.Snap(ModePanel).latchV);
    EXPECT_FALSE(docking.Snap(ModePanel).latchH);
}

TEST_F(PanelDockingTest, HiddenPartnersAreNotSnappedToButLoseTheirPairs)
{
    Drag(ModePanel, 150, 100 + H + 5);
    ASSERT_TRUE(docking.Attached(ModePanel, TunerPanel));
    windows[TunerPanel].visible = false;
    EXPECT_EQ(Drag(ModePanel, 150, 100 + H + 60), At(150, 100 + H + 60));
    EXPECT_FALSE(docking.Attached(ModePanel, TunerPanel));
}

TEST_F(PanelDockingTest, AWindowTouchingTwoPartnersIsAttachedToBoth)
{
    // Meter and scan tests the mode window first, then the tuner; it ends
    // between the two.
    Show(ModePanel, 100, 100 + H + 300, 491);
    Show(TunerPanel, 100, 100 + H + 300 - 2 * H, 645);
    MoveRect r = At(120, 100 + H + 300 - H + 8);
    docking.SnapToComponents(MeterScanPanel, r, windows, {150, r.top + 10});
    EXPECT_EQ(r.top, 100 + H + 300 - H);
    EXPECT_TRUE(docking.Attached(MeterScanPanel, ModePanel));
    EXPECT_TRUE(docking.Attached(MeterScanPanel, TunerPanel));
}

TEST_F(PanelDockingTest, TheTunerSnapsSidewaysFromFurtherAway)
{
    Show(ModePanel, 1000, 100, 491);
    // 25 px left of the mode window's left edge: the tuner snaps, the meter
    // window would not.
    MoveRect tuner = At(1000 - 645 - 25, 100, 645);
    // The tuner starts held sideways: its title press takes the anchor.
    ASSERT_TRUE(docking.PressTitle(TunerPanel, 10, {tuner.left + 30, 110}, true));
    docking.SnapToComponents(TunerPanel, tuner, windows, {tuner.left + 30, 110});
    EXPECT_EQ(tuner.left, 1000 - 645);
    PanelDocking other;
    MoveRect meter = At(1000 - 491 - 25, 100);
    other.SnapToComponents(MeterScanPanel, meter, windows, {meter.left + 30, 110});
    EXPECT_EQ(meter.left, 1000 - 491 - 25);
}

TEST_F(PanelDockingTest, ADockedGroupIsRaisedTogetherAndDraggedAlongByTheTuner)
{
    Drag(ModePanel, 100, 100 + H + 5);             // below the tuner
    Drag(MeterScanPanel, 100 + 491 + 8, 100 + H);  // right of the mode window
    ASSERT_TRUE(docking.Attached(ModePanel, TunerPanel));
    ASSERT_TRUE(docking.Attached(MeterScanPanel, ModePanel));
    EXPECT_EQ(docking.RaiseDockedGroup(MeterScanPanel),
              (std::vector<DockedPanel>{ModePanel, TunerPanel, MeterScanPanel}));
    EXPECT_EQ(docking.RaiseDockedGroup(ScopePanel), std::vector<DockedPanel>{ScopePanel});

    // A title press arms the drag-along; the group moves with the tuner.
    EXPECT_FALSE(docking.PressTitle(TunerPanel, 20, {150, 120}, true));
    EXPECT_TRUE(docking.PressTitle(TunerPanel, 19, {150, 119}, true));
    EXPECT_TRUE(docking.DragStarted());
    const std::vector<DockFollower> followers = docking.TunerFollowers(At(130, 60, 645), windows);
    EXPECT_EQ(followers, (std::vector<DockFollower>{{ModePanel, 130, 100 + H - 40},
                                                    {MeterScanPanel, 100 + 491 + 30, 100 + H - 40}}));
}

TEST_F(PanelDockingTest, PairsAreAlwaysTheSameFromBothSides)
{
    docking.SetAttached(ScopePanel, ModePanel, true);
    EXPECT_TRUE(docking.Attached(ModePanel, ScopePanel));
    docking.SetAttached(ModePanel, ScopePanel, false);
    EXPECT_FALSE(docking.Attached(ScopePanel, ModePanel));
    EXPECT_FALSE(docking.Attached(ModePanel, ModePanel));
}

} // namespace
