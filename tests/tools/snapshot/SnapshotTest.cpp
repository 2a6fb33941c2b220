#include "platform/DynamicLibrary.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>


namespace {

using testing_support::ChildProcess;

// Distinct colours of an image, counted up to two.
bool ShowsSomething(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

TEST(SnapshotTest, EveryWindowIsRenderedAtItsSizeAndShowsSomething)
{
    const testing_support::TempFolder folder;
    ChildProcess program({.arguments = {(platform::ProgramFolder() / "snapshot").string(), folder.Path().string()},
                          .errorsToOutput = true});
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(program.WaitForExit(120000), 0);

    // The control bar as built so far: title strip, power and exit keys.
    const QSize controlBar{79, 57};
    const struct {
        const char* file;
        QSize size; // empty: any size that holds the window
    } pictures[] = {
        {"control-bar-single-off.png", controlBar},
        {"control-bar-single-on.png", controlBar},
        {"control-bar-dual-off.png", controlBar},
        {"control-bar-dual-on.png", controlBar},
        {"clone-progress.png", {}},
        {"slow-data-output.png", {228, 117}},
        {"slow-data-terminal.png", {}},
        {"dv-received-call-record.png", {}},
        {"dv-received-call-record-logging.png", {}},
        {"p25-received-call-record.png", {}},
        {"dv-message.png", {}},
        {"setting-automode-single.png", {}},
        {"setting-shortcut-single.png", {}},
        {"setting-others-single.png", {}},
        {"setting-dv-dual.png", {}},
        {"setting-p25-dual.png", {}},
        {"port-setting-single.png", {257, 286}},
        {"port-setting-dual.png", {257, 286}},
        {"recording-single.png", {}},
        {"recording-dual.png", {}},
        {"scope-freq-single.png", {491, 174}},
        {"scope-freq-paused-single.png", {491, 174}},
        {"scope-time-single.png", {491, 174}},
        {"scope-freq-dual.png", {645, 174}},
        {"scope-freq-paused-dual.png", {645, 174}},
        {"scope-time-dual.png", {645, 174}},
        {"tsql.png", {}},
        {"dtcs.png", {}},
        {"p25-digital-sql.png", {}},
        {"dv-digital-sql.png", {}},
        {"train-canceller.png", {}},
        {"user-ts.png", {}},
        {"dup-offset.png", {}},
        {"scan-set-0.png", {}},
        {"scan-set-1.png", {}},
        {"scan-set-2.png", {}},
        {"scan-set-2-sub.png", {}},
        {"scan-set-3.png", {}},
        {"scan-set-4.png", {}},
        {"scan-set-5.png", {}},
        {"scan-set-6.png", {}},
        {"scan-set-7.png", {}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.file);
        const QImage image(QString::fromStdString((folder.Path() / picture.file).string()));
        ASSERT_FALSE(image.isNull());
        if (!picture.size.isEmpty()) {
            EXPECT_EQ(image.size(), picture.size);
        }
        EXPECT_TRUE(ShowsSomething(image));
    }
    // The record windows keep their fixed widths.
    const struct {
        const char* file;
        int width;
    } recordWindows[] = {
        {"dv-received-call-record.png", 735},
        {"dv-received-call-record-logging.png", 735},
        {"p25-received-call-record.png", 735},
        {"dv-message.png", 415},
    };
    for (const auto& window : recordWindows) {
        EXPECT_EQ(QImage(QString::fromStdString((folder.Path() / window.file).string())).width(), window.width)
            << window.file;
    }
    // The receiver's state shows: the power key lights up.
    EXPECT_NE(QImage(QString::fromStdString((folder.Path() / "control-bar-dual-off.png").string())),
              QImage(QString::fromStdString((folder.Path() / "control-bar-dual-on.png").string())));
}

} // namespace
