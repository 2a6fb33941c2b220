/*
 * Runs the snapshot program as a child process writing into a temporary folder, then checks the
 * width of each picture it should have left there.
 */
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The snapshot program, run from the program's folder, renders each record
// window at its fixed width.
TEST(SnapshotProgramTest, RendersTheDigitalRecordWindows)
{
    testing_support::TempFolder folder;
    testing_support::ChildProcess snapshot({{"./dyxsnapshot", folder.Path().string()}});
    // Both assertions end the test early, as without a finished run there are no pictures to
    // measure.
    ASSERT_TRUE(snapshot.Started());
    ASSERT_EQ(snapshot.WaitForExit(60000), 0);
    const struct {
        const char* file;
        int width;
    } windows[] = {
        {"dv-received-call-record.png", 735},
        {"dv-received-call-record-logging.png", 735},
        {"p25-received-call-record.png", 735},
        {"dv-message.png", 415},
    };
    for (const auto& window : windows) {
        // A missing or unreadable file loads as a null image of width 0, so it fails here too.
        const QImage image(QString::fromStdString((folder / window.file).string()));
        EXPECT_EQ(image.width(), window.width) << window.file;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "snapshot-call-log.csv"));
}

} // namespace
