/*
 * Runs the scope's log against real files in a temporary folder while the link, the clock and the
 * save dialog are fakes. A test starts the scope, opens the log, moves time with Run and reads the
 * file back through ReadFile, Rows and Fields. The fake wall clock is computed from the core
 * clock, so one advance moves both the engine's timing and the times written in the rows. The
 * failure tests also check the messages and icons that the fake view collected. The last test
 * skips the file and checks the slot arithmetic alone.
 */
#include "ScopeFixture.h"

#include "app/core/Ram.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace scope_testing {
namespace {

using core::ScopeSet;
using ::testing::ElementsAre;

// Binary mode keeps the row ends as the bytes CR LF, which Rows needs. A file that can't be opened
// gives an empty string, so a missing log shows up as zero rows and not as an error here.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on CR LF and leaves the ends out. Text after the last CR LF fails the expectation and
// isn't returned, so a log cut in mid-row is caught by each test that reads rows. Empty text gives
// no rows.
std::vector<std::string> Rows(const std::string& text)
{
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "a partial row at the end";
    return rows;
}

// std::getline yields no field after a trailing separator, so "a,b," gives two fields. A count of
// fields therefore doesn't show an empty one at the end.
std::vector<std::string> Fields(const std::string& row, char separator)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    return fields;
}

// A log on a fake wall clock at 2026-12-17 10:00:00.000 that moves with the
// core clock.
class ScopeLogTest : public ScopeTest {
protected:
    ScopeLogTest()
    {
        core::Ram.ListSeparator = ',';
        core::Ram.DecimalSeparator = '.';
        // The lambda reads wallStartTick and wallOffsetMs on every call, so a test can shift the
        // wall clock while a log is open. The hour stays at 10, which limits a test to less than
        // one hour of wall time.
        scope::SetScopeLogClock([this] {
            const uint32_t ms = clock.TickCount() - wallStartTick + wallOffsetMs;
            scope::LocalTime t{2026, 12, 17, 10, 0, 0, 0};
            t.minute = static_cast<uint16_t>(ms / 60000);
            t.second = static_cast<uint16_t>(ms / 1000 % 60);
            t.milliseconds = static_cast<uint16_t>(ms % 1000);
            return t;
        });
        // The dialog's answer is the file in the temporary folder unless a test sets another path
        // before it opens the log.
        view.logFile = file;
    }

    std::string Date() const { return platform::ShortDateText({2026, 12, 17, 10, 0, 0, 0}); }

    // The folder must stay ahead of the file, whose initializer uses it. The start tick is taken
    // from the base class's clock, which already exists by then, so the wall clock begins at
    // 10:00:00.000.
    testing_support::TempFolder folder;
    std::filesystem::path file = folder / "scope.csv";
    uint32_t wallStartTick = clock.TickCount();
    uint32_t wallOffsetMs = 0;
};

TEST_F(ScopeLogTest, SweepRowsCarryTheLevelsOfEachSweep)
{
    // 50 points at 1 kHz: span 25000 and 51 levels a row, every 355 ms.
    Tune(Centre, rxlogic::ModeFm, 1000);
    scope::StartScope();
    ASSERT_EQ(core::Ram.ScopePoints, 50);
    int sweep = 0;
    // The lambda holds sweep by reference, so the loop below changes the answers simply by
    // counting. In sweep 2 an argument of 10 gives (30 + 14) % 256 = 44.
    link.SetAnswer("RsGetScopeBuff", [&sweep](const std::vector<int64_t>& args) {
        return int32_t((args[0] * 3 + sweep * 7) % 256);
    });
    scope::StartScopeLog();
    ASSERT_TRUE(scope::IsScopeLogOpen());
    EXPECT_EQ(scope::ScopeLogKind(), rxlogic::ScopeLogFreq);

    std::vector<std::vector<uint8_t>> sent;
    for (sweep = 0; sweep < 3; ++sweep) {
        scope::ReadScopeSweep();
        // Index 128 is the centre, and 25 points on either side make indexes 103 to 153, which are
        // 51 levels. They are copied before the clock runs, because later sweeps overwrite them.
        sent.emplace_back(core::Ram.ScopeLevels.begin() + 103, core::Ram.ScopeLevels.begin() + 154);
        // Steps of 10 ms first pass 355 ms at 360, so each turn of the loop leaves one row.
        Run(360);
    }
    // Stopping the scope also closes the log, so the file is complete when it is read.
    scope::StopScope();
    EXPECT_FALSE(scope::IsScopeLogOpen());

    const std::vector<std::string> rows = Rows(ReadFile(file));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Date,Time,Center Frequency,Span,Pitch,Data");
    for (size_t i = 0; i < sent.size(); ++i) {
        const std::vector<std::string> fields = Fields(rows[i + 1], ',');
        ASSERT_EQ(fields.size(), 5u + 51u);
        EXPECT_EQ(fields[0], Date());
        EXPECT_EQ(fields[2], "145000000");
        EXPECT_EQ(fields[3], "25000");
        EXPECT_EQ(fields[4], "1000");
        for (size_t k = 0; k < 51; ++k)
            EXPECT_EQ(fields[5 + k], std::to_string(sent[i][k])) << "row " << i << " level " << k;
    }
    // The time has one decimal digit. The first row is written within the first 360 ms and shows 3
    // tenths.
    EXPECT_THAT(Fields(rows[1], ',')[1], "10:00:00.3");
}

// Interval 2 gives a row each second and interval 3 a row every five seconds.
TEST_F(ScopeLogTest, LevelRowsOnePerSlotOfTheWallClock)
{
    struct Case {
        int32_t interval;
        std::vector<std::string> times;
    };
    ScopeSet.Mode = scope::ScopeModeTime;
    for (const Case& c : {Case{2, {"10:00:01.0", "10:00:02.0", "10:00:03.0"}},
                          Case{3, {"10:00:05.0", "10:00:10.0"}}}) {
        ScopeSet.TimeFileInterval = c.interval;
        scope::StartScope();
        link.SetResult("RsGetSmeter", 99);
        // The clock has moved on since the first case, so the wall clock is set again. It starts
        // at 10:00:00.300, so 3200 ms end at 10:00:03.500 and cross three full seconds, while
        // 10200 ms end at 10:00:10.500 and cross seconds 5 and 10.
        wallStartTick = clock.TickCount();
        wallOffsetMs = 300;
        scope::StartScopeLog();
        // The first sample only opens a slot; rows follow each slot it ends.
        Run(c.interval == 2 ? 3200 : 10200);
        scope::CloseScopeLog();
        scope::StopScope();

        const std::vector<std::string> rows = Rows(ReadFile(file));
        // Both cases write to the same file. The exact count shows that the second log replaced
        // the first and didn't append to it.
        ASSERT_EQ(rows.size(), c.times.size() + 1);
        EXPECT_EQ(rows[0], "Date,Time,Frequency,Level");
        for (size_t i = 0; i < c.times.size(); ++i)
            EXPECT_EQ(rows[i + 1], Date() + "," + c.times[i] + ",145000000,99");
    }
}

TEST_F(ScopeLogTest, TheClockGoingBackWritesNoRowAndRestartsTheSlots)
{
    ScopeSet.Mode = scope::ScopeModeTime;
    ScopeSet.TimeFileInterval = 2;
    scope::StartScope();
    scope::StartScopeLog();
    Run(2100);
    wallOffsetMs = 0;
    // Run advances the clock before it steps, so the start lies 10 ms ahead and the first step
    // reads exactly zero.
    wallStartTick = clock.TickCount() + 10;   // back to 10:00:00.000
    Run(1500);
    scope::CloseScopeLog();
    const std::vector<std::string> rows = Rows(ReadFile(file));
    // The header, two rows from before the jump and one after it. The old slot ended at 2.999, and
    // the 1500 ms after the jump never get that far, so the last row can only come from a slot
    // begun anew.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Fields(rows[1], ',')[1], "10:00:01.0");
    EXPECT_EQ(Fields(rows[2], ',')[1], "10:00:02.0");
    EXPECT_EQ(Fields(rows[3], ',')[1], "10:00:01.0");
}

TEST_F(ScopeLogTest, CommaDecimalSeparatorUsesSemicolonsBetweenFields)
{
    core::Ram.ListSeparator = ';';
    core::Ram.DecimalSeparator = ',';
    ScopeSet.Mode = scope::ScopeModeTime;
    ScopeSet.TimeFileInterval = 2;
    scope::StartScope();
    link.SetResult("RsGetSmeter", 12);
    scope::StartScopeLog();
    // The slot ends at 0.999 and the step at 1.000 writes the single row. Its time takes the
    // decimal comma, which is why the fields need another separator.
    Run(1100);
    scope::CloseScopeLog();
    EXPECT_THAT(Rows(ReadFile(file)),
                ElementsAre("Date;Time;Frequency;Level", Date() + ";10:00:01,0;145000000;12"));
}

TEST_F(ScopeLogTest, AKindChangedDuringTheDialogIsRefused)
{
    scope::StartScope();
    // This runs inside the dialog call, after the log was asked for and before the file name is
    // returned. The file must not exist afterwards, so the refusal comes before it is created.
    view.whileAsking = [] { scope::SetScopeTimeMode(); };
    scope::StartScopeLog();
    EXPECT_FALSE(scope::IsScopeLogOpen());
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.icons[0], core::PromptIcon::Warning);
}

TEST_F(ScopeLogTest, AFileThatCannotBeCreatedIsReported)
{
    scope::StartScope();
    // Nothing creates the folder "missing", so opening the file fails.
    view.logFile = folder / "missing" / "scope.csv";
    scope::StartScopeLog();
    EXPECT_FALSE(scope::IsScopeLogOpen());
    EXPECT_THAT(view.messages, ElementsAre("File Open Error."));
}

TEST_F(ScopeLogTest, AFailedWriteEndsTheLogAndNamesTheFile)
{
    scope::StartScope();
    // On Linux this device opens normally and fails every write for lack of space. The log
    // therefore ends within StartScopeLog, on its first write.
    view.logFile = "/dev/full";
    scope::StartScopeLog();
    EXPECT_FALSE(scope::IsScopeLogOpen());
    EXPECT_THAT(view.messages, ElementsAre("Not enough disk to save the file '/dev/full'."));
    EXPECT_EQ(view.icons[0], core::PromptIcon::Error);
}

TEST_F(ScopeLogTest, AShortWriteLeavesOnlyWholeRows)
{
    ScopeSet.Mode = scope::ScopeModeTime;
    ScopeSet.TimeFileInterval = 2;
    scope::StartScope();
    scope::StartScopeLog();
    Run(1100);
    const std::string before = ReadFile(file);
    ASSERT_EQ(Rows(before).size(), 2u);

    // The file may grow by half a row more.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // Only the soft limit is lowered, so the old one can be restored without privileges. Ten bytes
    // are less than a row, so the next row can be written only in part.
    limited.rlim_cur = before.size() + 10;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    Run(1000);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler apply to the whole process, so both are put back before the checks.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(scope::IsScopeLogOpen());
    // The file must match its earlier content byte for byte, so the part of the row that did fit
    // has been cut off again.
    EXPECT_EQ(ReadFile(file), before);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Not enough disk to save the file '" + file.string() + "'.");
}

TEST_F(ScopeLogTest, TheLogStopsSilentlyAtItsSizeCap)
{
    ScopeSet.Mode = scope::ScopeModeTime;
    ScopeSet.TimeFileInterval = 2;
    scope::StartScope();
    scope::StartScopeLog();
    Run(1100);
    ASSERT_TRUE(scope::IsScopeLogOpen());
    // The file grows past the cap (sparse, so it costs no disk).
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(scope::ScopeLogSizeCap + 1)), 0);
    Run(1000);
    EXPECT_FALSE(scope::IsScopeLogOpen());
    EXPECT_TRUE(view.messages.empty());
    // Reaching the cap doesn't shorten the file; it only ends the log.
    EXPECT_GT(std::filesystem::file_size(file), scope::ScopeLogSizeCap);
    std::filesystem::remove(file);
}

// NextLogSlot changes the time in place to the last millisecond of its slot. With interval 3,
// second 12 lies in the slot from 10 to 14 and becomes 14.999. A time already on the end, such as
// 59.999 with interval 2, stays as it is.
TEST_F(ScopeLogTest, SlotsEndOnTheLastMillisecondOfTheirInterval)
{
    struct Case {
        int32_t interval;
        uint16_t second;
        uint16_t ms;
        uint16_t endSecond;
        uint16_t endMs;
    };
    for (const Case& c : {Case{0, 7, 250, 7, 299}, Case{1, 7, 250, 7, 499}, Case{2, 59, 999, 59, 999},
                          Case{3, 12, 0, 14, 999}}) {
        ScopeSet.TimeFileInterval = c.interval;
        scope::LocalTime t{2026, 1, 1, 0, 0, c.second, c.ms};
        scope::NextLogSlot(t);
        EXPECT_EQ(t.second, c.endSecond);
        EXPECT_EQ(t.milliseconds, c.endMs);
    }
    // The two times are one millisecond apart across midnight. The earlier one has the larger
    // hour, minute and second, so the comparison must weigh the date first.
    const scope::LocalTime a{2026, 1, 2, 0, 0, 0, 0};
    const scope::LocalTime b{2026, 1, 1, 23, 59, 59, 999};
    EXPECT_EQ(scope::CompareSystemTime(a, b), 1);
    EXPECT_EQ(scope::CompareSystemTime(b, a), -1);
    EXPECT_EQ(scope::CompareSystemTime(a, a), 0);
}

} // namespace
} // namespace scope_testing
