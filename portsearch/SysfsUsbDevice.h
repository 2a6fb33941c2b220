#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace portsearch {

// One USB device as sysfs shows it: a folder named after its place on the
// bus ("1-1.2": bus 1, port 1 of the root hub, then port 2 of the hub there),
// with the identity files and one subfolder per interface ("1-1.2:1.0").
// Everything is read from the folder when asked; what can't be read counts as
// absent.
class SysfsUsbDevice {
public:
    // nullopt unless the folder holds a device with a readable identity.
    static std::optional<SysfsUsbDevice> Read(const std::filesystem::path& folder);

    const std::string& Name() const { return name_; }
    // (vendor << 16) | product.
    uint32_t Identity() const { return identity_; }

    // The port of hub that the device is plugged into; nullopt when it
    // hangs elsewhere. The hub is an external one ("1-1" has "1-1.4" on its
    // port 4); a root hub names its ports differently.
    std::optional<int> PortOn(const SysfsUsbDevice& hub) const;

    // The serial device of one of its interfaces ("ttyUSB0"), "" when none.
    std::string TtyName() const;
    // The ALSA card of one of its interfaces.
    std::optional<int> SoundCard() const;
    // The serial-number text it reports, printable ASCII ('?' for each other
    // character); "" when it reports none.
    std::string SerialNumber() const;

    // Bus order: by the numbers in the names ("1-2" before "1-10").
    static bool InBusOrder(const std::string& a, const std::string& b);

private:
    SysfsUsbDevice(std::filesystem::path folder, uint32_t identity);
    // The interface folders, in order.
    std::vector<std::filesystem::path> Interfaces() const;

    std::filesystem::path folder_;
    std::string name_;
    uint32_t identity_;
};

} // namespace portsearch
