#pragma once

#include "portsearch/PortRecord.h"
#include "portsearch/SearchSources.h"
#include "portsearch/SysfsUsbTree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace portsearch {

// The working object of one search. It walks the USB hubs, recognises a
// receiver's hub by its identity, looks at the devices on the hub's ports and
// turns the serial bridge into a COM number and the audio function into a
// wave-input device number. A hub that gives both makes one record.
class UsbPortSearch {
public:
    UsbPortSearch(std::vector<UsbIdTriple> table, const SearchSources& sources);

    // The receivers found, at most capacity of them, in the bus order of
    // their hubs.
    std::vector<PortRecord> Search(size_t capacity) const;

private:
    // What the ports of one hub gave; a later port that matches again
    // overwrites an earlier one.
    struct HubFindings {
        int comPort = -1;
        int waveInDevice = -1;
        std::string name;
        std::optional<uint32_t> audio;  // the identities that matched last
        std::optional<uint32_t> serial;
    };

    // The index of the first table entry whose identities equal those given
    // (one not given matches any).
    std::optional<int> MatchIdPatterns(uint32_t hub, std::optional<uint32_t> audio,
                                       std::optional<uint32_t> serial) const;
    std::optional<PortRecord> ExamineHub(const SysfsUsbTree& tree, const SysfsUsbDevice& hub) const;
    void ExaminePort(uint32_t hub, const SysfsUsbDevice& device, HubFindings& findings) const;
    std::optional<int> FindComPort(const SysfsUsbDevice& bridge) const;
    std::optional<int> FindWaveInId(const SysfsUsbDevice& audio) const;
    // The bridge's serial-number text, else its device name; at most the
    // record's name length.
    static std::string ReadPortSerialString(const SysfsUsbDevice& bridge);

    std::vector<UsbIdTriple> table_;
    const SearchSources& sources_;
};

} // namespace portsearch
