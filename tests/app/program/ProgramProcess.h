#pragma once

#include "platform/DynamicLibrary.h"
#include "support/TempFolder.h"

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

namespace program_testing {

inline constexpr auto kProcessPatience = std::chrono::seconds(30);

// One of the built programs (DyxKest by default) run as its own process, its
// settings, port map, runtime folder and output kept in the folder given.
class ProgramProcess {
public:
    ProgramProcess(const testing_support::TempFolder& folder, const std::string& output,
                   std::vector<std::string> arguments = {"DyxKest"})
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
        arguments[0] = (platform::ProgramFolder() / arguments[0]).string();
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        started_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~ProgramProcess()
    {
        if (started_ && !exitStatus_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return started_; }

    void Signal(int signal) const { ::kill(pid_, signal); }

    // The exit code once the process has ended within the time (128 + the
    // signal for one that a signal ended); nullopt if it still runs.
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

// Waits, without an event loop, until the condition holds; false when the
// patience ran out.
template <typename Condition>
bool EventuallyTrue(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + kProcessPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace program_testing
