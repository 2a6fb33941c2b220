#pragma once

#include "portsearch/SysfsUsbDevice.h"

#include <filesystem>
#include <vector>

namespace portsearch {

// The USB devices that sysfs lists under <root>/bus/usb/devices (interfaces
// left out), read once when the tree is made, in bus order.
class SysfsUsbTree {
public:
    explicit SysfsUsbTree(const std::filesystem::path& root);

    const std::vector<SysfsUsbDevice>& Devices() const { return devices_; }
    // The devices plugged straight into the hub's ports, by port number.
    std::vector<SysfsUsbDevice> PortDevices(const SysfsUsbDevice& hub) const;

private:
    std::vector<SysfsUsbDevice> devices_;
};

} // namespace portsearch
