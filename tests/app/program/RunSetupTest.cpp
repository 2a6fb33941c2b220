/*
 * Runs the helper's port search, its port storing and then the program in turn over one temporary
 * folder whose settings file is unreadable as settings. Folder listing and file text are compared
 * around the two helper runs. Only the program's run may make the file vanish from its path.
 */
#include "ProgramProcess.h"

#include "platform/AtomicFile.h"
#include "support/Eventually.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The run script's helper against a damaged settings file: it leaves the
// file where it is, so that the program started after it finds the damage
// and tells it, as it does when started directly.
namespace program_testing {
namespace {

namespace fs = std::filesystem;
using testing_support::Eventually;

// Sorted because directory iteration has no fixed order; two listings of the same names then
// compare equal.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RunSetupTest, ADamagedSettingsFileIsLeftForTheProgramToFindAndTell)
{
    testing_support::TempFolder folder;
    const fs::path settings = folder / "registry";
    const fs::path file = platform::Registry(settings).HiveFile(platform::Hive::CurrentUser);
    const std::string damaged = "not a settings file\n";
    fs::create_directories(settings);
    ASSERT_TRUE(platform::WriteFileAtomically(file, damaged));
    const std::vector<std::string> before = NamesIn(settings);

    {
        ProgramProcess find(folder, "find.txt", {"dyxrunsetup", "find"});
        ASSERT_TRUE(find.Started());
        // Only the ending is required here, whatever the status. The block destroys this process
        // object before the next run starts on the same folder.
        ASSERT_TRUE(find.WaitForExit(kProcessPatienceMs).has_value()) << "the port search did not end";
    }
    ProgramProcess usePort(folder, "use-port.txt", {"dyxrunsetup", "use-port", "200"});
    ASSERT_TRUE(usePort.Started());
    EXPECT_EQ(usePort.WaitForExit(kProcessPatienceMs), 1) << "storing into a damaged file is not a success";
    EXPECT_NE(usePort.Output().find(file.string()), std::string::npos) << usePort.Output();
    // The listing would show a renamed or added file, and the text check below a rewritten one.
    EXPECT_EQ(NamesIn(settings), before);
    EXPECT_EQ(testing_support::FileText(file), damaged);

    ProgramProcess program(folder, "program.txt");
    ASSERT_TRUE(program.Started());
    // Polled, since the program runs alongside the test and takes its time to reach the settings.
    EXPECT_TRUE(Eventually([&] { return !fs::exists(file); }, kProcessPatienceMs))
        << "the program did not find the damaged file and set it aside";
}

} // namespace
} // namespace program_testing
