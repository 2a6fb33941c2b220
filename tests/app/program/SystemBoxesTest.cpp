/*
 * Opens a message box through the platform's box call and checks that Qt shows it as a modal
 * QMessageBox with the same text, caption and icon.
 */
#include "app/program/gui/SystemBoxes.h"
#include "platform/SystemMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

// The libraries' boxes open as the program's own modal message boxes.
namespace {

struct SeenSystemBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

TEST(SystemBoxesTest, ALibrarysBoxOpensModalWithItsTextCaptionAndIcon)
{
    program::InstallSystemBoxes();
    std::optional<SeenSystemBox> seen;
    // ShowSystemBox does not return until the box is closed, so the timer is queued first and
    // fires inside the box's own event loop, where it reads the box and presses OK.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = SeenSystemBox{box->text(), box->windowTitle(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });

    platform::ShowSystemBox(" COM Port Error    ", "ZN-DYXKest/Vora", platform::SystemBoxIcon::Error);
    platform::SetSystemBoxHandler(nullptr);

    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, QStringLiteral(" COM Port Error    "));
    EXPECT_EQ(seen->caption, QStringLiteral("ZN-DYXKest/Vora"));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

} // namespace
