#include "ControlBarFormFixture.h"

#include "app/core/RegistryHelper.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/skin/SkinSheets.h"
#include "platform/Registry.h"
#include "support/TitleStripMouse.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace program_testing {
namespace {

using TForm1Test = ControlBarFormTest;

TEST_F(TForm1Test, IsAFramelessWindowWithTheSkinSheetsLoaded)
{
    EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
    for (const skin::SheetInfo& sheet : skin::SkinSheets::ControlBarSheets())
        EXPECT_EQ(form_->SkinSheets().Sheet(sheet.name).size(), sheet.size) << sheet.name;
    EXPECT_EQ(form_->windowTitle().toStdString(), form_->Logic().GetAppTitle());
}

// The title is written once, on the plate of the strip, whole: its letters
// (the light pixels on the dark plate, inside the plate's rounded edge) keep
// clear of the plate's ends.
// The bar moves by its title strip, on the about image or beside it, while
// the button is held; a click leaves it where it is. The right button on
// the about image still opens the about menu.
TEST_F(TForm1Test, TheTitleStripMovesTheBarOnlyWhileTheButtonIsHeld)
{
    for (const QPoint grip : {QPoint(30, 10), QPoint(76, 19)}) {
        SCOPED_TRACE(grip.x());
        testing_support::ExpectTitleStripMovesOnlyWhileHeld(*form_, grip);
    }
    QTest::mouseClick(form_.get(), Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_TRUE(form_->AboutMenu().isVisible());
    form_->AboutMenu().hide();
}

TEST_F(TForm1Test, TheTitleIsWrittenWholeOnItsPlate)
{
    const QRect plate = QRect(4, 2, 71, 17).adjusted(1, 3, -1, -3);
    for (const int model : {0, 1}) {
        MakeForm(model);
        ASSERT_EQ(form_->windowTitle(), model == 0 ? QStringLiteral("ZN-DYXKest") : QStringLiteral("ZN-DYXVora"));
        const QImage bar = form_->grab().toImage();
        int first = plate.right() + 1;
        int last = plate.left() - 1;
        for (int x = plate.left(); x <= plate.right(); ++x) {
            for (int y = plate.top(); y <= plate.bottom(); ++y) {
                if (qGray(bar.pixel(x, y)) > 160) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_LE(first, last) << "no title";
        EXPECT_GE(first, plate.left() + 2);
        EXPECT_LE(last, plate.right() - 2);
        // Centred on the plate.
        EXPECT_LE(std::abs((first - plate.left()) - (plate.right() - last)), 2);
    }
}

TEST_F(TForm1Test, PowerKeyAsksForAPortAndExitKeyClosesWritingTheState)
{
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QTest::mouseClick(form_->MenuKey(panels::KeyMenuPower), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hooks_.Count("ShowPortDialog") == 2; }));
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);

    QTest::mouseClick(form_->MenuKey(panels::KeyMenuExit), Qt::LeftButton);
    EXPECT_FALSE(form_->isVisible());
    const core::RegistryHelper registry(store_);
    EXPECT_EQ(registry.RegReadInt(program::kUser, program::Key(program::kCommonKey), "Power"), 0);
    EXPECT_TRUE(hooks_.Has("HideEditorWindows"));
}

TEST_F(TForm1Test, CloseIsRefusedWhileTheCloneWindowIsOpen)
{
    form_->show();
    hooks_.cloneVisible = true;
    // The refusal's message box is the real one: answer it from the loop.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    EXPECT_FALSE(form_->close());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(hooks_.Has("RaiseCloneWindow"));
}

} // namespace
} // namespace program_testing
