#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// The mouse on a shown borderless window's title strip, as a user moves
// it: the pointer goes by screen offsets from the grip point, and the
// window's place is read back after each step.
class TitleStripMouse {
public:
    TitleStripMouse(QWidget& window, QPoint grip) : window_(window), pointer_(window.mapToGlobal(grip)) {}

    // A press and a release at once, as a tap or a quick click gives.
    void Click() { QTest::mouseClick(&window_, Qt::LeftButton, {}, Local()); }
    void Press() { QTest::mousePress(&window_, Qt::LeftButton, {}, Local()); }
    void Release() { QTest::mouseRelease(&window_, Qt::LeftButton, {}, Local()); }
    // The pointer moves on, with or without a button held as pressed last.
    void MoveBy(QPoint offset)
    {
        pointer_ += offset;
        QTest::mouseMove(&window_, Local());
    }

private:
    QPoint Local() const { return window_.mapFromGlobal(pointer_); }

    QWidget& window_;
    QPoint pointer_;
};

// A click on the title strip leaves the window where it is, whatever the
// pointer does next; a press moves it with the pointer while the button is
// held, and the release leaves it there.
inline void ExpectTitleStripMovesOnlyWhileHeld(QWidget& window, QPoint grip)
{
    window.move(120, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    TitleStripMouse clicked(window, grip);
    clicked.Click();
    clicked.MoveBy({60, 40});
    EXPECT_EQ(window.pos(), start) << "a click moved the window";

    TitleStripMouse held(window, grip);
    held.Press();
    held.MoveBy({30, 20});
    EXPECT_EQ(window.pos(), start + QPoint(30, 20)) << "the window did not follow the held button";
    held.MoveBy({-10, 5});
    EXPECT_EQ(window.pos(), start + QPoint(20, 25));
    held.Release();
    held.MoveBy({50, 50});
    EXPECT_EQ(window.pos(), start + QPoint(20, 25)) << "the window followed the pointer after the release";
}

} // namespace testing_support
