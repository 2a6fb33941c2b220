#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// COM port numbers on Linux. Fixed ranges: /dev/ttyS0..31 are COM1..32,
// /dev/ttyUSB0..31 COM33..64, /dev/ttyACM0..31 COM65..96. A port-map file adds
// numbered entries (a pseudo-terminal, say) and wins over a fixed entry of the
// same number. Its lines are "<number>=<device path>"; blank lines and lines
// starting with '#' are skipped, malformed lines are ignored.
// The file is DYX_PORTMAP_FILE, else "portmap" in the configuration folder.
class PortMap {
public:
    static std::filesystem::path DefaultFile();

    // Reads the port-map file (a missing file adds nothing).
    static PortMap Load();
    static PortMap Load(const std::filesystem::path& file);

    // The device path of a COM number, "" when it has none.
    std::string DevicePath(int comNumber) const;
    // The COM number of a device path (matched after resolving links), 0 when
    // it has none.
    int ComNumber(const std::string& devicePath) const;
    // The COM numbers whose device exists, ascending.
    std::vector<int> PresentPorts() const;

    // Add or replace, and remove, an entry in the port-map file, written
    // atomically. Each holds the lock file "<file>.lock" while it reads and
    // writes the file, so that edits by several processes at once are all
    // kept.
    static bool WriteEntry(const std::filesystem::path& file, int comNumber, const std::string& devicePath);
    static bool RemoveEntry(const std::filesystem::path& file, int comNumber);

private:
    std::vector<std::pair<int, std::string>> entries_; // from the file
};

} // namespace platform
