/*
 * Runs the copying of preset files from the program's folder to the user's data folder over a
 * temporary folder and a registry kept inside it. A test stores install dates, calls Run and then
 * reads the files, the stored path or the global install date. The copy is expected when the
 * machine has a date that the user's key does not match.
 */
#include "app/core/Common.h"
#include "app/core/RegistryHelper.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/PresetFiles.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace program_testing {
namespace {

namespace fs = std::filesystem;

class PresetFilesTest : public ::testing::Test {
protected:
    PresetFilesTest() : store_(folder_ / "registry"), registry_(store_)
    {
        fs::create_directories(programFolder_);
        for (const char* name : program::kPresetFiles)
            Write(programFolder_ / name, std::string("preset ") + name);
        // This global outlives a test, so it is cleared before and after each one.
        core::Common.InstallDate.clear();
    }
    ~PresetFilesTest() override { core::Common.InstallDate.clear(); }

    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string Read(const fs::path& file)
    {
        // A file that cannot be opened reads as empty text, so a missing copy fails the
        // comparison.
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    void SetDates(const char* machine, const char* user)
    {
        // An empty date leaves the value unwritten instead of storing an empty string.
        if (*machine)
            registry_.RegWriteString(program::kMachine, program::kInstallKey, "InstallDate", machine);
        if (*user)
            registry_.RegWriteString(program::kUser, program::Key(program::kAppKey), "InstallDate", user);
    }

    void Run() { program::CopyPresetFilesAfterInstallation(registry_, programFolder_, dataFolder_); }

    // Members are built in this order: the registry and both paths need folder_ first.
    testing_support::TempFolder folder_;
    platform::Registry store_;
    core::RegistryHelper registry_;
    const fs::path programFolder_ = folder_ / "bin";
    const fs::path dataFolder_ = folder_ / "Documents" / "Zarn" / "ZN-DYXKest_Vora";
};

TEST_F(PresetFilesTest, NewInstallationCopiesThePresetsAndKeepsTheUsersFiles)
{
    SetDates("2024-05-01", "2023-01-01");
    fs::create_directories(dataFolder_);
    Write(dataFolder_ / "preset_e.mch", "the user's own");

    Run();

    EXPECT_EQ(core::Common.InstallDate, "2024-05-01");
    EXPECT_EQ(Read(dataFolder_ / "preset_j.mch"), "preset preset_j.mch");
    EXPECT_EQ(Read(dataFolder_ / "preset_e3.mch"), "preset preset_e3.mch");
    EXPECT_EQ(Read(dataFolder_ / "preset_e.mch"), "the user's own");
}

TEST_F(PresetFilesTest, StoredMemoryPathToAPresetFollowsItsCopy)
{
    SetDates("2024-05-01", "");
    // Upper case here against the copy's lower-case name: the match must ignore case.
    std::string stored = (programFolder_ / "PRESET_E2.MCH").string();
    registry_.RegWriteString(program::kUser, program::Key(program::kEtcKey), "MemoryPath", stored);

    Run();

    EXPECT_EQ(registry_.RegReadString(program::kUser, program::Key(program::kEtcKey), "MemoryPath"),
              (dataFolder_ / "preset_e2.mch").string());
}

TEST_F(PresetFilesTest, NothingIsCopiedWithoutANewInstallation)
{
    // The pair without dates must come first, because dates written by a pass stay in the
    // registry.
    for (const auto& [machine, user] : {std::pair{"", ""}, std::pair{"2024-05-01", "2024-05-01"}}) {
        SetDates(machine, user);
        Run();
        EXPECT_FALSE(fs::exists(dataFolder_)) << machine;
    }
}

} // namespace
} // namespace program_testing
