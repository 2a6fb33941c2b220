/*
 * Checks the pictures that the snapshot program writes, working on its files rather than on live
 * windows. The fixture runs that program once before the first test and keeps its exit code and
 * output folder in static members; SetUp fails each test when the run did not end with 0. The
 * first test then checks that the listed pictures load, have their sizes and are not one flat
 * colour, and the second cuts regions out of pictures and compares them with the skin's sprites.
 * Both tests only read the folder, so their order does not matter.
 */
#include "app/skin/SkinResources.h"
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
    // The image must have at least one pixel, which the caller makes sure of by asserting that it
    // is not null. The scan stops at the first pixel that differs from this one, so only a flat
    // image is read to its end.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The snapshot program run once for the tests of this file, into a folder
// that lives as long as they run.
class SnapshotTest : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the tests share one run of
    // the program instead of paying for one each.
    static void SetUpTestSuite()
    {
        // Made before the program starts, as the folder's path is its second argument.
        shots = new testing_support::TempFolder;
        ChildProcess program({.arguments = {(platform::ProgramFolder() / "snapshot").string(), shots->Path().string()},
                              .errorsToOutput = true});
        // A program that did not start and a wait that gave no exit code both end as -1, which
        // SetUp rejects like any other code but 0.
        exitCode = program.Started() ? program.WaitForExit(120000).value_or(-1) : -1;
    }
    static void TearDownTestSuite()
    {
        // Deleting the object removes the folder with the pictures in it, so nothing may use
        // Folder() after this.
        delete shots;
        shots = nullptr;
    }

    // A fatal failure in SetUp keeps the test's body from running, so a failed run shows up as its
    // exit code and not as a row of missing pictures.
    void SetUp() override { ASSERT_EQ(exitCode, 0); }

    static const testing_support::TempFolder& Folder() { return *shots; }

private:
    // Static because GoogleTest makes a new fixture object for each test. A pointer lets the
    // folder come and go with the suite rather than with the whole process.
    static inline testing_support::TempFolder* shots = nullptr;
    static inline int exitCode = -1;
};

TEST_F(SnapshotTest, EveryWindowIsRenderedAtItsSizeAndShowsSomething)
{
    const testing_support::TempFolder& folder = Folder();

    // The control bar as built so far: title strip, power and exit keys.
    const QSize singleBar{79, 271};
    // As wide as the single bar and 126 px taller.
    const QSize dualBar{79, 397};
    // A new picture of the snapshot program is checked only once it has a row here. Where a size
    // is given it is exact: the compact panel stays 500 px wide with MAIN alone, on either model,
    // and takes 971 px with SUB shown.
    const struct {
        const char* file;
        QSize size; // empty: any size that holds the window
    } pictures[] = {
        {"control-bar-single-off.png", singleBar},
        {"control-bar-single-on.png", singleBar},
        {"control-bar-dual-off.png", dualBar},
        {"control-bar-dual-on.png", dualBar},
        {"control-bar-single-menu-compo.png", {}},
        {"control-bar-single-menu-digital.png", {}},
        {"control-bar-single-menu-about.png", {}},
        {"control-bar-dual-menu-compo.png", {}},
        {"control-bar-dual-menu-digital.png", {}},
        {"control-bar-dual-menu-about.png", {}},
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
        {"scope-off-single.png", {491, 174}},
        {"scope-freq-single.png", {491, 174}},
        {"scope-freq-paused-single.png", {491, 174}},
        {"scope-time-single.png", {491, 174}},
        {"scope-off-dual.png", {645, 174}},
        {"scope-freq-dual.png", {645, 174}},
        {"scope-freq-paused-dual.png", {645, 174}},
        {"scope-time-dual.png", {645, 174}},
        {"tune-main-single.png", {491, 174}},
        {"tune-main-dual.png", {645, 174}},
        {"tune-sub-dual.png", {645, 174}},
        {"compact-main-single.png", {500, 290}},
        {"compact-main-dual.png", {500, 290}},
        {"compact-sub-on-dual.png", {971, 290}},
        {"compact-sub-operated-dual.png", {971, 290}},
        {"receiver-main-single.png", {654, 427}},
        {"receiver-main-dual.png", {654, 427}},
        {"receiver-sub-on-dual.png", {849, 427}},
        {"receiver-sub-operated-dual.png", {849, 427}},
        {"receiver-digital-dual.png", {849, 427}},
        {"receiver-digital-main-dual.png", {654, 427}},
        {"meter-idle-single.png", {491, 174}},
        {"meter-busy-single.png", {491, 174}},
        {"meter-scan-single.png", {491, 174}},
        {"meter-idle-dual.png", {645, 174}},
        {"meter-busy-dual.png", {645, 174}},
        {"meter-scan-dual.png", {645, 174}},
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
        // Ends the whole test at the first picture that does not load, so the rows after it go
        // unchecked; a wrong size or a flat picture below is noted and the loop goes on.
        ASSERT_FALSE(image.isNull());
        // A row's {} makes a default QSize of -1 by -1, which counts as empty and skips the size
        // check.
        if (!picture.size.isEmpty()) {
            EXPECT_EQ(image.size(), picture.size);
        }
        EXPECT_TRUE(ShowsSomething(image));
    }
    // The record windows keep their fixed widths.
    const struct {
        // Only the width is fixed here, so the height may change freely. These files are also in
        // the table above, so they have already loaded when this runs.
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

// The tuner, meter and compact panels show the skin's sprites where their
// state puts them: a digit of each look, the busy lamp, the S-meter at 0, 14
// and 28 segments, the scan-kind indicator, the compact panel's captions.
TEST_F(SnapshotTest, ThePanelsShowTheirSpritesInPlace)
{
    const testing_support::TempFolder& folder = Folder();
    // Each row gives the top left corner at which a sprite must appear; its width and height come
    // from the sprite itself. With MAIN on 145 MHz the 10-MHz digit is 4, and with SUB on 433.925
    // MHz it is 3, so the _SEL look must move from the 4 to the 3 when SUB is operated. In the
    // busy meter, the lit segment at x 147 and the unlit one at x 153 together pin where the bar
    // ends.
    const struct {
        const char* file;
        QPoint at;
        const char* sprite;
    } regions[] = {
        // MAIN 145 MHz, SUB 433.925 MHz: the 10-MHz digits.
        {"tune-main-dual.png", {125, 87}, "BFREQ_4_SEL"},
        {"tune-main-dual.png", {326, 87}, "BFREQ_3"},
        {"tune-sub-dual.png", {125, 87}, "BFREQ_4"},
        {"tune-sub-dual.png", {326, 87}, "BFREQ_3_SEL"},
        {"tune-main-single.png", {242, 87}, "BFREQ_4_SEL"},
        // Segment 1, 14 and 15 of MAIN, 28 of SUB; the busy lamps.
        {"meter-idle-dual.png", {63, 62}, "BLCD_MET_NAMETER1"},
        {"meter-busy-dual.png", {147, 62}, "BLCD_MET_SMETER1"},
        {"meter-busy-dual.png", {153, 62}, "BLCD_MET_NAMETER1"},
        {"meter-busy-dual.png", {312 + 255, 62}, "BLCD_MET_MMETER3"},
        {"meter-busy-dual.png", {18, 40}, "BLCD_MET_SBUSY"},
        {"meter-busy-dual.png", {312 + 18, 40}, "BLCD_MET_MBUSY"},
        {"meter-busy-single.png", {18, 45}, "BLCD_MET_SBUSY"},
        {"meter-scan-single.png", {358, 45}, "BLCD_MET_SPROG"},
        // The compact panel: the 10-MHz digits, SUB busy, the captions
        // swapping with the operated receiver, DUP- and the grey DUP+.
        {"compact-sub-on-dual.png", {245, 51}, "BLCD_SIM_MFRQ4"},
        {"compact-sub-on-dual.png", {557, 51}, "BLCD_SIM_SFRQ3"},
        {"compact-sub-on-dual.png", {90, 40}, "BLCD_SIM_MBUSYOFF"},
        {"compact-sub-on-dual.png", {842, 40}, "BLCD_SIM_MBUSYON"},
        {"compact-sub-on-dual.png", {181, 106}, "BLCD_SIM_MMEMO"},
        {"compact-sub-on-dual.png", {493, 106}, "BLCD_SIM_SMEMO"},
        {"compact-sub-on-dual.png", {181, 198}, "BLCD_SIM_MDUPM"},
        {"compact-sub-on-dual.png", {493, 198}, "BLCD_SIM_GDUPP"},
        {"compact-sub-operated-dual.png", {245, 51}, "BLCD_SIM_SFRQ4"},
        {"compact-sub-operated-dual.png", {557, 51}, "BLCD_SIM_MFRQ3"},
        {"compact-sub-operated-dual.png", {181, 106}, "BLCD_SIM_SMEMO"},
        {"compact-sub-operated-dual.png", {493, 106}, "BLCD_SIM_MMEMO"},
        {"compact-main-single.png", {139, 51}, "BLCD_SIM_MFRQ4"},
        {"compact-main-dual.png", {139, 51}, "BLCD_SIM_MFRQ4"},
        // The receiver panel: the 10-MHz digits and the captions of both
        // receivers swapping with the operated one, SUB busy, MAIN's DUP-.
        {"receiver-sub-on-dual.png", {196, 103}, "BFREQ_4_SEL"},
        {"receiver-sub-on-dual.png", {439, 103}, "BFREQ_3"},
        {"receiver-sub-on-dual.png", {144, 44}, "BLCD_TUNE_MMEMO"},
        {"receiver-sub-on-dual.png", {387, 44}, "BLCD_TUNE_SMEMO"},
        {"receiver-sub-on-dual.png", {583, 44}, "BLCD_MET_MBUSY"},
        {"receiver-sub-on-dual.png", {340, 57}, "BLCD_TUNE_MDUPM"},
        {"receiver-sub-operated-dual.png", {196, 103}, "BFREQ_4"},
        {"receiver-sub-operated-dual.png", {439, 103}, "BFREQ_3_SEL"},
        {"receiver-sub-operated-dual.png", {144, 44}, "BLCD_TUNE_SMEMO"},
        {"receiver-sub-operated-dual.png", {387, 44}, "BLCD_TUNE_MMEMO"},
        {"receiver-main-single.png", {256, 77}, "BFREQ_4_SEL"},
        {"receiver-main-dual.png", {256, 77}, "BFREQ_4_SEL"},
        {"receiver-digital-dual.png", {82, 30}, "BMP_DRECEIVER_PARTS"},
        {"receiver-digital-main-dual.png", {82, 30}, "BMP_DRECEIVER_PARTS"},
    };
    for (const auto& region : regions) {
        // Several rows share a picture, so the trace needs the sprite's name as well as the
        // file's.
        SCOPED_TRACE(std::string(region.file) + " " + region.sprite);
        // QImage's comparison looks at the format as well as the pixels, so both sides are brought
        // to RGB32 first.
        const QImage sprite = skin::SkinResources::Load(region.sprite).convertToFormat(QImage::Format_RGB32);
        // A null sprite is 0 by 0, and QImage::copy takes such a null rectangle as the whole
        // picture, so going on would compare the wrong area and blur the cause.
        ASSERT_FALSE(sprite.isNull());
        const QImage shot(QString::fromStdString((folder.Path() / region.file).string()));
        // The match is exact, with no tolerance: one pixel of shift, or anything drawn over the
        // sprite, fails the row. A picture that did not load fails here too, as its copy is null
        // and the sprite is not.
        EXPECT_EQ(shot.copy(QRect(region.at, sprite.size())).convertToFormat(QImage::Format_RGB32), sprite);
    }
}

} // namespace
