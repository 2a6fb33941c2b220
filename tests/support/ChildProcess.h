#pragma once

#include "platform/Clock.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace testing_support {

// A program run as a process of its own, started from an argument vector
// with no shell; a test or benchmark drives it from outside (signals, its
// exit code). When the object goes while the process still runs, the
// process is sent the launch's end signal and reaped.
class ChildProcess {
public:
    struct Launch {
        std::vector<std::string> arguments;                  // the program's path first
        std::optional<std::vector<std::string>> environment; // "NAME=value"; absent: this process's
        std::filesystem::path output = "/dev/null";          // where its standard output goes
        bool errorsToOutput = false;                         // its standard error too, else this process's
        int endSignal = SIGKILL;
    };

    explicit ChildProcess(Launch launch) : name_(launch.arguments.at(0)), endSignal_(launch.endSignal)
    {
        const std::vector<char*> argv = Pointers(launch.arguments);
        const std::vector<char*> envp = launch.environment ? Pointers(*launch.environment) : std::vector<char*>();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (launch.errorsToOutput)
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        started_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(),
                               launch.environment ? envp.data() : environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    // A process that outlives its end signal by the patience is killed, and
    // says so on the standard error.
    ~ChildProcess()
    {
        if (!started_ || exitStatus_)
            return;
        ::kill(pid_, endSignal_);
        if (WaitForExit(kEndPatienceMs))
            return;
        std::fprintf(stderr, "%s (process %d) did not end within %u s of signal %d: killed\n", name_.c_str(),
                     static_cast<int>(pid_), kEndPatienceMs / 1000, endSignal_);
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return started_; }
    pid_t Pid() const { return pid_; }

    void Signal(int signal) const { ::kill(pid_, signal); }

    // The exit code once the process has ended within timeoutMs (128 + the
    // signal for one that a signal ended); nullopt while it still runs.
    std::optional<int> WaitForExit(uint32_t timeoutMs)
    {
        const uint32_t start = platform::GetTickCount();
        while (!exitStatus_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (platform::GetTickCount() - start >= timeoutMs)
                break;
            else
                platform::SleepMs(10);
        }
        return exitStatus_;
    }

private:
    // The texts as the null-terminated vector that posix_spawn takes.
    static std::vector<char*> Pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    static constexpr uint32_t kEndPatienceMs = 20000;

    std::string name_;
    pid_t pid_ = 0;
    bool started_ = false;
    int endSignal_;
    std::optional<int> exitStatus_;
};

} // namespace testing_support
