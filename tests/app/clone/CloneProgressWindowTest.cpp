/*
 * Checks the clone progress window: that one form is shown and reused until it is hidden, and that
 * the bar paints the right number of segments. The tests need a running QApplication, since they
 * create real widgets.
 */
#include "app/clone/gui/CloneProgressForm.h"
#include "app/clone/gui/CloneProgressPaintBox.h"
#include "app/clone/gui/CloneProgressWindow.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace clone_testing {
namespace {

using cloning::CloneProgressForm;
using cloning::CloneProgressWindow;

TEST(CloneProgressWindowTest, ShowsOneCloningWindowThatTheUserCannotClose)
{
    QWidget cloneWindow;
    cloneWindow.setGeometry(100, 100, 600, 400);
    CloneProgressWindow progress(&cloneWindow);

    progress.ShowProgress();
    CloneProgressForm* form = progress.Form();
    ASSERT_NE(form, nullptr);
    // A second call must reuse the form and not open another one.
    progress.ShowProgress();
    EXPECT_EQ(progress.Form(), form);
    EXPECT_EQ(form->windowTitle(), "Cloning");
    EXPECT_EQ(form->PaintBox().size(), QSize(CloneProgressForm::BarWidth, CloneProgressForm::BarHeight));

    // The form refuses to close and stays visible; HideProgress is what takes it away, after which
    // Form() is null.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());

    progress.HideProgress();
    EXPECT_EQ(progress.Form(), nullptr);
}

TEST(CloneProgressWindowTest, FillsTheFirstSegmentsAndLeavesAGapAfterEach)
{
    CloneProgressWindow progress(nullptr);
    progress.ShowProgress();
    progress.PaintProgress(16);

    QWidget& box = progress.Form()->PaintBox();
    const QImage image = box.grab().toImage();
    const QColor highlight = box.palette().color(QPalette::Highlight);
    const QColor window = box.palette().color(QPalette::Window);
    const int middle = image.height() / 2;
    // The bar has 32 segments of 8 pixels, sampled inside at offset 3 and in the gap at offset 7.
    // With 16 filled, segment 15 (x = 123) is lit and segment 16 (x = 131) is not.
    for (int segment = 0; segment < 32; ++segment) {
        const int left = segment * 8;
        EXPECT_EQ(image.pixelColor(left + 3, middle), segment < 16 ? highlight : window) << "segment " << segment;
        EXPECT_EQ(image.pixelColor(left + 7, middle), window) << "gap after segment " << segment;
    }
}

} // namespace
} // namespace clone_testing
