/*
 * Takes one snapshot of the USB device folders and picks a hub's direct children from it by name.
 */
#include "portsearch/SysfsUsbTree.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <system_error>

namespace portsearch {

namespace fs = std::filesystem;

SysfsUsbTree::SysfsUsbTree(const fs::path& root)
{
    // Given an error code, the iterator doesn't throw: a missing folder leaves the list empty.
    std::error_code error;
    for (fs::directory_iterator it(root / "bus" / "usb" / "devices", error), end; !error && it != end;
         it.increment(error)) {
        if (std::optional<SysfsUsbDevice> device = SysfsUsbDevice::Read(it->path()))
            devices_.push_back(std::move(*device));
    }
    std::sort(devices_.begin(), devices_.end(), [](const SysfsUsbDevice& a, const SysfsUsbDevice& b) {
        return SysfsUsbDevice::InBusOrder(a.Name(), b.Name());
    });
}

std::vector<SysfsUsbDevice> SysfsUsbTree::PortDevices(const SysfsUsbDevice& hub) const
{
    std::vector<SysfsUsbDevice> onPorts;
    // Bus order puts the devices on one hub in port order.
    std::copy_if(devices_.begin(), devices_.end(), std::back_inserter(onPorts),
                 [&hub](const SysfsUsbDevice& device) { return device.PortOn(hub).has_value(); });
    return onPorts;
}

} // namespace portsearch
