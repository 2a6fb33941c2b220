#include "platform/ProgramStart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace platform {

namespace {

constexpr const char* DesktopOpener = "xdg-open";

// Spawns file (looked up on the PATH when search is set) with argv[0] set to
// file and the arguments after it.
bool Spawn(const std::string& file, const std::vector<std::string>& arguments, bool search)
{
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(file);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = search ? ::posix_spawnp(&pid, file.c_str(), nullptr, nullptr, argv.data(), environ)
                             : ::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        return false;
    // The child is collected when it ends, so that it leaves no zombie; the
    // waiting thread sleeps in the kernel until then.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool IsExecutableFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

} // namespace

bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    return Spawn(program.string(), arguments, false);
}

bool ShellOpen(const std::filesystem::path& file, const std::string& parameter)
{
    if (IsExecutableFile(file))
        return StartProgram(file, {parameter});
    return Spawn(DesktopOpener, {file.string()}, true);
}

} // namespace platform
