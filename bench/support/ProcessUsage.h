#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench_support {

// What a process has used so far, from /proc: its CPU time (user and
// system) and the context switches of its live threads. A voluntary switch
// is a thread that went to sleep and was woken again: a wake-up.
struct ProcessUsage {
    double cpuSeconds = 0;
    uint64_t voluntarySwitches = 0;
    uint64_t involuntarySwitches = 0;
    std::chrono::steady_clock::time_point taken;

    static ProcessUsage Of(pid_t pid)
    {
        ProcessUsage usage;
        usage.taken = std::chrono::steady_clock::now();
        const std::filesystem::path proc = "/proc/" + std::to_string(pid);
        std::ifstream stat(proc / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the command name, which ends with the last ')':
        // state is field 3, utime 14 and stime 15.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        uint64_t user = 0;
        uint64_t system = 0;
        for (int number = 3; fields >> field && number <= 15; ++number) {
            if (number == 14)
                user = std::stoull(field);
            else if (number == 15)
                system = std::stoull(field);
        }
        usage.cpuSeconds = double(user + system) / double(::sysconf(_SC_CLK_TCK));
        std::error_code ignored;
        for (const auto& task : std::filesystem::directory_iterator(proc / "task", ignored)) {
            std::ifstream status(task.path() / "status");
            for (std::string line; std::getline(status, line);) {
                const auto value = [&line] { return std::stoull(line.substr(line.find(':') + 1)); };
                if (line.starts_with("voluntary_ctxt_switches:"))
                    usage.voluntarySwitches += value();
                else if (line.starts_with("nonvoluntary_ctxt_switches:"))
                    usage.involuntarySwitches += value();
            }
        }
        return usage;
    }
};

// The use between two readings, per second of wall time.
struct UsageRate {
    double cpuShare = 0; // of one core
    double wakeUpsPerSecond = 0;
    double involuntaryPerSecond = 0;

    static UsageRate Between(const ProcessUsage& from, const ProcessUsage& to)
    {
        const double seconds = std::chrono::duration<double>(to.taken - from.taken).count();
        return {(to.cpuSeconds - from.cpuSeconds) / seconds,
                double(to.voluntarySwitches - from.voluntarySwitches) / seconds,
                double(to.involuntarySwitches - from.involuntarySwitches) / seconds};
    }
};

} // namespace bench_support
