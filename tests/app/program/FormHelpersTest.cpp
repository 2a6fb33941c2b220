#include "app/widgets/FormHelpers.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// The window helpers the panels and the control bar share, on real widgets
// under Qt's offscreen platform.
namespace {

TEST(FormHelpersTest, TheCursorIsOverAVisibleControlWithinItsBounds)
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 20, 30, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(widgets::IsCursorOverControl(nullptr));
    EXPECT_FALSE(widgets::IsCursorOverControl(&window)); // no parent
    const QPoint corner = control->mapToGlobal(QPoint(0, 0));
    QCursor::setPos(corner);
    if (QCursor::pos() != corner)
        GTEST_SKIP() << "the platform does not move the cursor";
    EXPECT_TRUE(widgets::IsCursorOverControl(control));
    QCursor::setPos(corner + QPoint(29, 39));
    EXPECT_TRUE(widgets::IsCursorOverControl(control));
    // Right and bottom edges are outside.
    QCursor::setPos(corner + QPoint(30, 39));
    EXPECT_FALSE(widgets::IsCursorOverControl(control));
    QCursor::setPos(corner + QPoint(29, 40));
    EXPECT_FALSE(widgets::IsCursorOverControl(control));
    QCursor::setPos(corner);
    control->hide();
    EXPECT_FALSE(widgets::IsCursorOverControl(control));
}

TEST(FormHelpersTest, ConfirmWarningIsTrueOnlyForOk)
{
    for (const auto& [button, expected] : {std::pair{QMessageBox::Ok, true}, std::pair{QMessageBox::Cancel, false}}) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->windowTitle(), "Caption");
            box->button(button)->click();
        });
        EXPECT_EQ(widgets::ConfirmWarning("Caption", "Text"), expected);
    }
}

TEST(FormHelpersTest, AMinimisedWindowTakesBackItsNormalBounds)
{
    QWidget window;
    window.setGeometry(50, 60, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect normal = window.geometry();
    window.showMinimized();
    widgets::RestoreNormalBounds(window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.geometry(), normal);
    // A normal window is left as it is.
    window.move(70, 90);
    widgets::RestoreNormalBounds(window);
    EXPECT_EQ(window.pos(), QPoint(70, 90));
}

// With an active window: a hidden or minimised window is shown and raised,
// and the active window stays the active one.
TEST(FormHelpersTest, BringingToFrontShowsWithoutTakingTheFocus)
{
    QWidget active;
    active.show();
    active.activateWindow();
    if (!QTest::qWaitForWindowActive(&active))
        GTEST_SKIP() << "the platform has no active window";
    QWidget form;
    widgets::BringFormToFront(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &active);
    form.showMinimized();
    widgets::BringFormToFront(form);
    EXPECT_FALSE(form.isMinimized());
}

// Another program has the focus: the window still comes up, so that a call
// that pops its window up is not missed.
TEST(FormHelpersTest, BringingToFrontShowsTheWindowWithoutAnActiveWindow)
{
    if (QApplication::activeWindow())
        GTEST_SKIP() << "a window of the test is active";
    QWidget form;
    widgets::BringFormToFront(form);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
