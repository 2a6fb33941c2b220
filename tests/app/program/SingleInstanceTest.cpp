#include "ProgramProcess.h"

#include "support/Eventually.h"

#include <gtest/gtest.h>

// Two starts of the built program: the second ends at once, silently, with
// exit code 1; the first runs on. The run script asks first.
namespace program_testing {
namespace {

using testing_support::Eventually;

TEST(SingleInstanceTest, SecondStartEndsAtOnceWithoutAWord)
{
    testing_support::TempFolder folder;
    ProgramProcess first(folder, "first.txt");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(Eventually([&] { return first.HoldsLock() || first.WaitForExit({}).has_value(); }, kProcessPatienceMs));
    ASSERT_FALSE(first.WaitForExit({}).has_value()) << first.Output();

    ProgramProcess second(folder, "second.txt");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(kProcessPatienceMs), 1);
    EXPECT_EQ(second.Output(), "");
    EXPECT_FALSE(first.WaitForExit({}).has_value());
}

// The run script's helper answers 0 while the program runs and 1 when it
// does not, so that the script starts nothing beside a running program.
TEST(SingleInstanceTest, TheRunScriptsHelperTellsWhetherTheProgramRuns)
{
    testing_support::TempFolder folder;
    const auto running = [&] {
        ProgramProcess helper(folder, "helper.txt", {"dyxrunsetup", "running"});
        EXPECT_TRUE(helper.Started());
        return helper.WaitForExit(kProcessPatienceMs);
    };
    EXPECT_EQ(running(), 1);

    {
        ProgramProcess program(folder, "program.txt");
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(
            Eventually([&] { return program.HoldsLock() || program.WaitForExit({}).has_value(); }, kProcessPatienceMs));
        ASSERT_FALSE(program.WaitForExit({}).has_value()) << program.Output();
        EXPECT_EQ(running(), 0);
        EXPECT_FALSE(program.WaitForExit({}).has_value()) << "asking leaves the program running";
    }
    EXPECT_EQ(running(), 1);
}

} // namespace
} // namespace program_testing
