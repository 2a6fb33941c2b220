#include "platform/DynamicLibrary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

// Two starts of the built program: the second ends at once, silently, with
// exit code 1; the first runs on.
namespace program_testing {
namespace {

constexpr auto kPatience = std::chrono::seconds(30);

class ProgramProcess {
public:
    // Starts the program with its settings, runtime folder and output kept
    // in the folder given.
    ProgramProcess(const testing_support::TempFolder& folder, const std::string& output)
        : output_(folder / output)
    {
        std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                                "DYX_RUNTIME_DIR=" + (folder / "run").string(),
                                                "DYX_REGISTRY_DIR=" + (folder / "registry").string(),
                                                "DYX_PORTMAP_FILE=" + (folder / "portmap").string(),
                                                "XDG_DOCUMENTS_DIR=" + (folder / "Documents").string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (text.rfind("ASAN_OPTIONS=", 0) == 0 || text.rfind("UBSAN_OPTIONS=", 0) == 0 || text.rfind("HOME=", 0) == 0)
                environment.push_back(text);
        }
        std::vector<char*> envp;
        for (std::string& text : environment)
            envp.push_back(text.data());
        envp.push_back(nullptr);
        std::string program = (platform::ProgramFolder() / "DyxKest").string();
        char* argv[] = {program.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        started_ = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~ProgramProcess()
    {
        if (started_ && !exitStatus_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return started_; }

    // The exit code once the process has ended within the time; nullopt if
    // it still runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!exitStatus_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() > end)
                break;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exitStatus_;
    }

    // The process holds a file lock, as the single-instance mutex is.
    bool HoldsLock() const
    {
        std::ifstream locks("/proc/locks");
        const std::string pid = " " + std::to_string(pid_) + " ";
        for (std::string line; std::getline(locks, line);) {
            if (line.find("FLOCK") != std::string::npos && line.find(pid) != std::string::npos)
                return true;
        }
        return false;
    }

    std::string Output() const
    {
        std::ostringstream text;
        text << std::ifstream(output_).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path output_;
    pid_t pid_ = 0;
    bool started_ = false;
    std::optional<int> exitStatus_;
};

template <typename Condition>
bool Eventually(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(SingleInstanceTest, SecondStartEndsAtOnceWithoutAWord)
{
    testing_support::TempFolder folder;
    ProgramProcess first(folder, "first.txt");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(Eventually([&] { return first.HoldsLock() || first.WaitForExit({}).has_value(); }));
    ASSERT_FALSE(first.WaitForExit({}).has_value()) << first.Output();

    ProgramProcess second(folder, "second.txt");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(kPatience), 1);
    EXPECT_EQ(second.Output(), "");
    EXPECT_FALSE(first.WaitForExit({}).has_value());
}

} // namespace
} // namespace program_testing
