/*
 * Drags real top-level windows by synthetic mouse events and checks where they end up and which
 * pairs count as attached. The fixture places three windows apart from each other and hands them
 * to the dock; DragTitle then presses, moves and releases on one of them. Positions are read back
 * from the windows, and attachments from the PanelDocking object that the dock was built with.
 * Tests that depend on keyboard focus call Activate before they drag.
 */
#include "app/panels/gui/ComponentDock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace panels;
using core::MeterScanPanel;
using core::ModePanel;
using core::TunerPanel;

constexpr int PanelH = PanelDocking::WindowHeight;

class ComponentDockTest : public ::testing::Test {
protected:
    // The windows are placed in the body, when docking, dock and the array all exist. Their
    // corners leave gaps too wide to snap, so each test starts with nothing attached.
    ComponentDockTest() : dock(docking)
    {
        Place(TunerPanel, {100, 100}, 645);
        Place(ModePanel, {100, 600}, 491);
        Place(MeterScanPanel, {800, 600}, 491);
    }

    void Place(DockedPanel which, QPoint corner, int width)
    {
        auto& window = windows[which];
        // Without a frame, pos() is also the corner of the widget's own area, so the expected
        // positions need no allowance for decorations.
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setFixedSize(width, PanelH);
        window->move(corner);
        window->show();
        dock.SetWindow(which, window.get());
    }

    QWidget& Window(DockedPanel which) { return *windows[which]; }

    // The window takes the keyboard focus.
    void Activate(DockedPanel which)
    {
        Window(which).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(which)));
    }

    // Drags the window from a point of its title strip by `travel`, in
    // steps as the cursor goes. QTest's own mouse moves carry no held
    // button, so the drag's moves are sent as the window system sends them.
    void DragTitle(DockedPanel which, QPoint grip, std::initializer_list<QPoint> travel)
    {
        QWidget& window = Window(which);
        // Taken once, before the window moves. Each step of travel is an offset from this point,
        // not from the step before it: {20, 10} followed by {60, 45} ends at 60, 45.
        const QPoint start = window.mapToGlobal(grip);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, grip);
        for (const QPoint step : travel) {
            const QPoint global = start + step;
            // The local position is worked out anew for each step, because the window may have
            // moved under the cursor since the last one.
            QMouseEvent move(QEvent::MouseMove, window.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&window, &move);
        }
        // The release comes at the last step, so travel must hold at least one.
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(start + *(travel.end() - 1)));
    }

    // docking must stay declared before dock, which is constructed from it. Members are destroyed
    // in reverse order, so the windows go while the dock still exists.
    PanelDocking docking;
    ComponentDock dock;
    std::array<std::unique_ptr<QWidget>, core::DockedPanelCount> windows;
};

TEST_F(ComponentDockTest, ADraggedWindowSnapsAndIsAttached)
{
    // The mode window's top ends 15 px below the tuner's bottom edge.
    DragTitle(ModePanel, {40, 10}, {{0, -100}, {10, -600 + 100 + PanelH + 15}});
    // The drag asks for left edge 110 and a 15 px gap; both distances are closed.
    EXPECT_EQ(Window(ModePanel).pos(), QPoint(100, 100 + PanelH)) << "left edges aligned too";
    EXPECT_TRUE(docking.Attached(ModePanel, TunerPanel));
}

TEST_F(ComponentDockTest, TwentyPixelsAwayNothingSnaps)
{
    DragTitle(ModePanel, {40, 10}, {{300, -600 + 100 + PanelH + 20}});
    EXPECT_EQ(Window(ModePanel).pos(), QPoint(400, 100 + PanelH + 20));
    EXPECT_FALSE(docking.Attached(ModePanel, TunerPanel));
}

TEST_F(ComponentDockTest, PullingAwayReleasesTheSnapAndThePair)
{
    // The first step stops 10 px below the tuner, within snapping reach, and the second goes to 60
    // px. The window must end exactly where the cursor takes it, with no trace of the snap.
    DragTitle(ModePanel, {40, 10}, {{300, -600 + 100 + PanelH + 10}, {300, -600 + 100 + PanelH + 60}});
    EXPECT_EQ(Window(ModePanel).pos(), QPoint(400, 100 + PanelH + 60));
    EXPECT_FALSE(docking.Attached(ModePanel, TunerPanel));
}

TEST_F(ComponentDockTest, APressBelowTheTitleStripDragsNothing)
{
    DragTitle(ModePanel, {40, 20}, {{0, -300}});
    EXPECT_EQ(Window(ModePanel).pos(), QPoint(100, 600));
}

TEST_F(ComponentDockTest, TheTunerDragsItsDockedGroupAlong)
{
    DragTitle(ModePanel, {40, 10}, {{5, -600 + 100 + PanelH + 5}});
    // The meter window is aimed at x 597, 6 px right of the mode window's right edge at 100 + 491,
    // and closes that gap. It is thus docked to the mode window, which is docked to the tuner.
    DragTitle(MeterScanPanel, {40, 10}, {{-800 + 100 + 491 + 6, -600 + 100 + PanelH}});
    ASSERT_EQ(Window(MeterScanPanel).pos(), QPoint(100 + 491, 100 + PanelH));
    ASSERT_TRUE(docking.Attached(MeterScanPanel, ModePanel));

    Activate(TunerPanel);
    // Two steps show that the followers move by the total of 60, 45 and do not add up the steps.
    DragTitle(TunerPanel, {200, 8}, {{20, 10}, {60, 45}});
    EXPECT_EQ(Window(TunerPanel).pos(), QPoint(160, 145));
    EXPECT_EQ(Window(ModePanel).pos(), QPoint(160, 145 + PanelH));
    EXPECT_EQ(Window(MeterScanPanel).pos(), QPoint(160 + 491, 145 + PanelH));
}

// The tuner drags from its title strip only while it has the keyboard
// focus; the other windows drag whichever window has it.
TEST_F(ComponentDockTest, TheTunerDragsOnlyWhileItHasTheFocus)
{
    Activate(ModePanel);
    DragTitle(TunerPanel, {200, 8}, {{60, 45}});
    EXPECT_EQ(Window(TunerPanel).pos(), QPoint(100, 100));
    DragTitle(MeterScanPanel, {40, 10}, {{50, 40}});
    EXPECT_EQ(Window(MeterScanPanel).pos(), QPoint(850, 640));
    Activate(TunerPanel);
    DragTitle(TunerPanel, {200, 8}, {{60, 45}});
    EXPECT_EQ(Window(TunerPanel).pos(), QPoint(160, 145));
}

} // namespace
