#pragma once

#include "platform/CaptureDevices.h"
#include "platform/PortMap.h"

#include <filesystem>
#include <vector>

namespace portsearch {

// What a search reads besides the caller's identity table: the sysfs tree,
// the list of capture devices (whose positions are the wave-input device
// numbers) and the port map (which gives a tty its COM number).
// The export takes them from the running system; tests hand in their own, a
// fixture tree in a temporary folder as the sysfs root, a fixed capture list
// and a port map loaded from a file.
struct SearchSources {
    std::filesystem::path sysfsRoot;
    std::vector<platform::CaptureDevice> captureDevices;
    platform::PortMap portMap;

    // "/sys", ALSA's capture devices and the user's port map.
    static SearchSources FromSystem();
};

} // namespace portsearch
