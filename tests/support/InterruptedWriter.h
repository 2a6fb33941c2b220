#pragma once

#include "platform/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testing_support {

// A process of its own that replaces a file with the atomic writer again and
// again, caught in the middle of a write: stopped while its temporary file
// beside the file exists. Stopped, it is a write still under way; killed, it
// leaves that temporary file behind as a save interrupted by a crash does. It
// is killed when the object goes.
class InterruptedWriter {
public:
    InterruptedWriter(std::filesystem::path file, const std::string& bytes)
        : file_(std::move(file))
        , before_(FilesBeside())
    {
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // It must not outlive a test that is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            for (;;)
                platform::WriteFileAtomically(file_, bytes);
        }
        for (int attempt = 0; pid_ > 0 && attempt < kAttempts && !stopped_; ++attempt)
            stopped_ = StopMidWrite(attempt);
    }
    ~InterruptedWriter() { Kill(); }
    InterruptedWriter(const InterruptedWriter&) = delete;
    InterruptedWriter& operator=(const InterruptedWriter&) = delete;

    // True when the writer was caught with its temporary file present.
    bool Stopped() const { return stopped_; }

    // The files beside the file, named after it, that were not there when
    // the writer started.
    std::vector<std::filesystem::path> TemporaryFiles() const
    {
        std::vector<std::filesystem::path> found;
        for (const std::filesystem::path& path : FilesBeside()) {
            if (std::find(before_.begin(), before_.end(), path) == before_.end())
                found.push_back(path);
        }
        return found;
    }

    // The writer ends where it stands, as a crash ends it.
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static constexpr int kAttempts = 500;

    // The files whose names start with the file's name and a dot.
    std::vector<std::filesystem::path> FilesBeside() const
    {
        std::vector<std::filesystem::path> found;
        const std::string prefix = file_.filename().string() + ".";
        for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        }
        return found;
    }

    // Lets the writer run a little (longer with each attempt), stops it, and
    // resumes it unless its temporary file is there.
    bool StopMidWrite(int attempt)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(100 * (attempt % 20)));
        ::kill(pid_, SIGSTOP);
        int status = 0;
        ::waitpid(pid_, &status, WUNTRACED);
        if (!TemporaryFiles().empty())
            return true;
        ::kill(pid_, SIGCONT);
        return false;
    }

    std::filesystem::path file_;
    std::vector<std::filesystem::path> before_;
    pid_t pid_ = -1;
    bool stopped_ = false;
};

} // namespace testing_support
