#pragma once

#include "app/core/RegistryHelper.h"
#include "app/program/ControlBarKeys.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "sim/SimulatedReceiver.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace program_testing {

inline constexpr uint32_t kProcessPatienceMs = 30000;

// The program's folder readied for a start that powers on at once: the
// receiver started and entered in the port map as COM n, the stored manual
// port naming it, "Power" 1, and the USB audio off, since the simulated
// receiver has no audio function. False when the receiver or the entry
// failed.
inline bool PrepareManualPowerOn(const testing_support::TempFolder& folder, sim::SimulatedReceiver& receiver, int com)
{
    if (!receiver.Start() || !platform::PortMap::WriteEntry(folder / "portmap", com, receiver.SlavePath()))
        return false;
    platform::Registry store(folder / "registry");
    const core::RegistryHelper registry(store);
    registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
    registry.RegWriteString(program::kUser, program::Key(program::kPortKey), "Com", "COM" + std::to_string(com));
    registry.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", 1);
    registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
    return true;
}

// One of the built programs (DyxKest by default) run as its own process, its
// settings, port map, runtime folder and output kept in the folder given.
class ProgramProcess : public testing_support::ChildProcess {
public:
    ProgramProcess(const testing_support::TempFolder& folder, const std::string& output,
                   std::vector<std::string> arguments = {"DyxKest"})
        : ChildProcess(ProgramLaunch(folder, folder / output, std::move(arguments)))
        , output_(folder / output)
    {
    }

    // The process holds a file lock, as the single-instance mutex is.
    bool HoldsLock() const
    {
        std::ifstream locks("/proc/locks");
        const std::string pid = " " + std::to_string(Pid()) + " ";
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
    // The program from the program's folder, on the offscreen platform, with
    // its files in the folder and only the sanitizers' options and HOME kept
    // from this process's environment; standard output and error both go to
    // the output file.
    static Launch ProgramLaunch(const testing_support::TempFolder& folder, const std::filesystem::path& output,
                                std::vector<std::string> arguments)
    {
        std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                                "DYX_RUNTIME_DIR=" + (folder / "run").string(),
                                                "DYX_REGISTRY_DIR=" + (folder / "registry").string(),
                                                "DYX_PORTMAP_FILE=" + (folder / "portmap").string(),
                                                "XDG_DOCUMENTS_DIR=" + (folder / "Documents").string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (text.starts_with("ASAN_OPTIONS=") || text.starts_with("UBSAN_OPTIONS=") || text.starts_with("HOME="))
                environment.push_back(text);
        }
        arguments[0] = (platform::ProgramFolder() / arguments[0]).string();
        return {.arguments = std::move(arguments),
                .environment = std::move(environment),
                .output = output,
                .errorsToOutput = true};
    }

    std::filesystem::path output_;
};

} // namespace program_testing
