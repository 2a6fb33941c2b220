#include "platform/PortMap.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A port-map file. Every COM number beyond the fixed ranges that the file
// gives a device path must be found again by that path.
namespace {

constexpr int kFirstNumberOfTheFileOnly = 97;
constexpr int kHighestComNumber = 255;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const platform::PortMap map = platform::PortMap::Load(fuzzing::InputFile(data, size, "portmap"));
    for (int comNumber = kFirstNumberOfTheFileOnly; comNumber <= kHighestComNumber; ++comNumber) {
        const std::string devicePath = map.DevicePath(comNumber);
        if (!devicePath.empty() && map.ComNumber(devicePath) == 0)
            __builtin_trap();
    }
    map.PresentPorts();
    return 0;
}
