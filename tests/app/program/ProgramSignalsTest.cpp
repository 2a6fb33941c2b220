#include "ProgramProcess.h"

#include "platform/AtomicFile.h"

#include "app/core/RegistryHelper.h"
#include "app/program/ControlBarKeys.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "sim/SimulatedReceiver.h"
#include "support/Eventually.h"
#include "support/FileReplacements.h"
#include "support/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>

// The signals that ask the program to end close it as its exit key does:
// the receiver is switched off and the settings are saved.
namespace program_testing {
namespace {

using testing_support::CaseName;
using testing_support::Eventually;
using testing_support::PrintTo;

constexpr int kSignalsReceiverCom = 212;
constexpr uint32_t kSignalPatienceMs = 30000;

struct SignalCase {
    const char* name;
    int signal;
};

class ProgramSignalsTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ProgramSignalsTest, RunTheClosingSequenceAndEndWithStatusZero)
{
    testing_support::TempFolder folder;
    sim::SimulatedReceiver receiver(sim::ReceiverIdentity::Dual());
    ASSERT_TRUE(PrepareManualPowerOn(folder, receiver, kSignalsReceiverCom));

    ProgramProcess program(folder, "program.txt");
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(receiver.WaitForCommand("G301", kSignalPatienceMs)) << program.Output();
    ASSERT_TRUE(
        Eventually([&] { return receiver.Powered() || program.WaitForExit({}).has_value(); }, kProcessPatienceMs));
    ASSERT_FALSE(program.WaitForExit({}).has_value()) << program.Output();
    platform::Registry store(folder / "registry");
    testing_support::FileReplacements replaced(folder / "registry");
    ASSERT_TRUE(replaced.Watching());

    const std::string hive = store.HiveFile(platform::Hive::CurrentUser).filename().string();

    program.Signal(GetParam().signal);
    // The closing switches the receiver off first; what it stores from then
    // on, and what the windows store as they go, is written once, at the end
    // (the write may come before the count is taken).
    ASSERT_TRUE(receiver.WaitForCommand("H100", kProcessPatienceMs)) << program.Output();
    const int writtenBeforeTheEnd = replaced.Count(hive);
    EXPECT_EQ(program.WaitForExit(kProcessPatienceMs), 0) << program.Output();
    EXPECT_FALSE(receiver.Powered());
    EXPECT_LE(replaced.Count(hive) - writtenBeforeTheEnd, 1) << "writes after the power-off";
    EXPECT_GE(replaced.Count(hive), 1);

    const core::RegistryHelper registry(store);
    EXPECT_EQ(registry.RegReadIntRange(program::kUser, program::Key(program::kCommonKey), "Power", 0, 1, 9), 1u);
    EXPECT_EQ(registry.RegReadString(program::kUser, program::Key(program::kPortKey), "Com"),
              "COM" + std::to_string(kSignalsReceiverCom));
    // Written only at the very end, when the control bar's logic goes.
    EXPECT_NE(registry.RegReadIntRange(program::kUser, program::Key(program::kDisplayKey), "PanelMode", 0, 2, 9), 9u);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignalsTest,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"HangUp", SIGHUP}),
                         CaseName());

// Killed outright in the middle of its closing, while it writes its
// settings, the program leaves a settings file that is one of its complete
// saves: it loads without a problem and holds what every save holds.
TEST(ProgramKillTest, LeavesTheLastCompleteSaveOfTheSettings)
{
    testing_support::TempFolder folder;
    sim::SimulatedReceiver receiver(sim::ReceiverIdentity::Dual());
    ASSERT_TRUE(PrepareManualPowerOn(folder, receiver, kSignalsReceiverCom));
    const std::filesystem::path file = platform::Registry(folder / "registry").HiveFile(platform::Hive::CurrentUser);
    ProgramProcess program(folder, "program.txt");
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << program.Output();
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(file); }, kProcessPatienceMs));
    const auto written = std::filesystem::last_write_time(file);

    program.Signal(SIGTERM);
    ASSERT_TRUE(Eventually(
        [&] {
            std::error_code error;
            const auto now = std::filesystem::last_write_time(file, error);
            return (!error && now != written) || program.WaitForExit({}).has_value();
        },
        kProcessPatienceMs));
    program.Signal(SIGKILL);
    ASSERT_TRUE(program.WaitForExit(kProcessPatienceMs).has_value());

    platform::Registry store(folder / "registry");
    EXPECT_EQ(store.LoadProblem(platform::Hive::CurrentUser), "");
    const core::RegistryHelper registry(store);
    EXPECT_EQ(registry.RegReadString(program::kUser, program::Key(program::kPortKey), "Com"),
              "COM" + std::to_string(kSignalsReceiverCom));
}

// A signal while the start-up's "settings file is damaged" box waits for an
// answer: the box is answered, the closing sequence runs, the settings are
// saved anew, and the program ends with status 0.
TEST(ProgramStartUpSignalTest, ASignalWhileTheDamagedSettingsBoxIsUpRunsTheClosingSequence)
{
    testing_support::TempFolder folder;
    const std::filesystem::path file = platform::Registry(folder / "registry").HiveFile(platform::Hive::CurrentUser);
    std::filesystem::create_directory(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomically(file, "not a hive\n"));
    ProgramProcess program(folder, "program.txt");
    ASSERT_TRUE(program.Started());
    // The damaged file is set aside right before the box shows.
    ASSERT_TRUE(Eventually([&] { return !std::filesystem::exists(file) || program.WaitForExit({}).has_value(); },
                           kProcessPatienceMs));
    ASSERT_FALSE(program.WaitForExit({}).has_value()) << program.Output();

    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kProcessPatienceMs), 0) << program.Output();
    platform::Registry store(folder / "registry");
    EXPECT_EQ(store.LoadProblem(platform::Hive::CurrentUser), "");
    const core::RegistryHelper registry(store);
    EXPECT_NE(registry.RegReadIntRange(program::kUser, program::Key(program::kDisplayKey), "PanelMode", 0, 2, 9), 9u);
}

// Settings that cannot be saved when a signal closes the program (the
// settings folder gone, a file in its place) are told on the standard error,
// since nobody may be there to answer a box; the file of the last save is
// left whole and the program still ends with status 0.
TEST(ProgramSaveFailureTest, ASignalCloseTellsSettingsThatCannotBeSavedOnTheStandardError)
{
    testing_support::TempFolder folder;
    sim::SimulatedReceiver receiver(sim::ReceiverIdentity::Dual());
    ASSERT_TRUE(PrepareManualPowerOn(folder, receiver, kSignalsReceiverCom));
    const std::filesystem::path settings = folder / "registry";
    const std::filesystem::path file = platform::Registry(settings).HiveFile(platform::Hive::CurrentUser);
    ProgramProcess program(folder, "program.txt");
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << program.Output();
    // The folder and a file swap places in one step: a save the program is
    // still making after power-on cannot come between and make the folder
    // anew.
    const std::filesystem::path kept = folder / "kept";
    ASSERT_TRUE(platform::WriteFileAtomically(kept, "not a folder\n"));
    ASSERT_EQ(renameat2(AT_FDCWD, settings.c_str(), AT_FDCWD, kept.c_str(), RENAME_EXCHANGE), 0);
    const std::optional<std::string> saved = platform::ReadWholeFile(kept / file.filename());
    ASSERT_TRUE(saved.has_value());

    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(kProcessPatienceMs), 0) << program.Output();
    EXPECT_FALSE(receiver.Powered());
    EXPECT_THAT(program.Output(),
                testing::HasSubstr("File Open Error.\nThe settings could not be written to " + file.string()));
    EXPECT_EQ(platform::ReadWholeFile(kept / file.filename()), saved);
    EXPECT_EQ(platform::Registry(kept).LoadProblem(platform::Hive::CurrentUser), "");
}

} // namespace
} // namespace program_testing
