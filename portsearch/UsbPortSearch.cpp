/*
 * Finds receivers by walking the USB devices in bus order and treating those whose identity is a
 * hub in the table as candidates. The devices on a candidate's ports are matched as serial bridge
 * or audio function, and what they yield gathers in one HubFindings. A record results when both a
 * COM port and a wave-input device were found and one table entry holds all three identities.
 */
#include "portsearch/UsbPortSearch.h"

#include <algorithm>

namespace portsearch {
namespace {

constexpr size_t kMaxNameLength = sizeof(PortRecord::name) - 1;

bool Matches(uint32_t wanted, std::optional<uint32_t> given)
{
    return !given || *given == wanted;
}

PortRecord MakePortRecord(int entryIndex, int comPort, int waveInDevice, const std::string& name)
{
    PortRecord record{};
    record.entryIndex = entryIndex;
    record.comPort = comPort;
    record.waveInDevice = waveInDevice;
    // copy adds no terminator; the zeroed record and the limit of 63 characters keep the last byte
    // zero.
    name.copy(record.name, kMaxNameLength);
    return record;
}

} // namespace

UsbPortSearch::UsbPortSearch(std::vector<UsbIdTriple> table, const SearchSources& sources)
    : table_(std::move(table)), sources_(sources)
{
}

std::vector<PortRecord> UsbPortSearch::Search(size_t capacity) const
{
    std::vector<PortRecord> records;
    const SysfsUsbTree tree(sources_.sysfsRoot);
    for (const SysfsUsbDevice& device : tree.Devices()) {
        // Checked before a hub is examined, so the result never outgrows the caller's buffer. Hubs
        // that yield no record use up no capacity.
        if (records.size() >= capacity)
            break;
        if (!MatchIdPatterns(device.Identity(), std::nullopt, std::nullopt))
            continue;
        if (std::optional<PortRecord> record = ExamineHub(tree, device))
            records.push_back(*record);
    }
    return records;
}

// Gives the index of the first entry that fits, so the lowest one wins among duplicates. An
// identity passed as nullopt fits any entry, which lets the same lookup serve for a hub alone, a
// hub with one port device, and the complete set.
std::optional<int> UsbPortSearch::MatchIdPatterns(uint32_t hub, std::optional<uint32_t> audio,
                                                  std::optional<uint32_t> serial) const
{
    const auto entry = std::find_if(table_.begin(), table_.end(), [&](const UsbIdTriple& ids) {
        return ids.hub == hub && Matches(ids.audio, audio) && Matches(ids.serial, serial);
    });
    if (entry == table_.end())
        return std::nullopt;
    return static_cast<int>(entry - table_.begin());
}

std::optional<PortRecord> UsbPortSearch::ExamineHub(const SysfsUsbTree& tree, const SysfsUsbDevice& hub) const
{
    HubFindings findings;
    for (const SysfsUsbDevice& device : tree.PortDevices(hub))
        ExaminePort(hub.Identity(), device, findings);
    if (findings.comPort < 0 || findings.waveInDevice < 0)
        return std::nullopt;
    // The port checks each looked at one identity, so the two may come from different entries.
    // With entries (H, A1, S1) and (H, A2, S2), a hub carrying A1 and S2 passes both checks but is
    // refused here.
    const std::optional<int> entry = MatchIdPatterns(hub.Identity(), findings.audio, findings.serial);
    if (!entry)
        return std::nullopt;
    return MakePortRecord(*entry, findings.comPort, findings.waveInDevice, findings.name);
}

// The two checks are independent: a device whose identity is listed in both roles fills both
// halves of the findings.
void UsbPortSearch::ExaminePort(uint32_t hub, const SysfsUsbDevice& device, HubFindings& findings) const
{
    if (MatchIdPatterns(hub, std::nullopt, device.Identity())) {
        findings.serial = device.Identity();
        if (const std::optional<int> comPort = FindComPort(device))
            findings.comPort = *comPort;
        findings.name = ReadPortSerialString(device);
    }
    if (MatchIdPatterns(hub, device.Identity(), std::nullopt)) {
        findings.audio = device.Identity();
        if (const std::optional<int> waveInDevice = FindWaveInId(device))
            findings.waveInDevice = *waveInDevice;
    }
}

std::optional<int> UsbPortSearch::FindComPort(const SysfsUsbDevice& bridge) const
{
    const std::string tty = bridge.TtyName();
    if (tty.empty())
        return std::nullopt;
    // The port map answers 0 for a tty it has no number for; that is no port.
    const int comPort = sources_.portMap.ComNumber("/dev/" + tty);
    if (comPort <= 0)
        return std::nullopt;
    return comPort;
}

std::optional<int> UsbPortSearch::FindWaveInId(const SysfsUsbDevice& audio) const
{
    const std::optional<int> card = audio.SoundCard();
    if (!card)
        return std::nullopt;
    // The wave-input device is the card's first capture device.
    const auto& devices = sources_.captureDevices;
    const auto first = std::find_if(devices.begin(), devices.end(),
                                    [&](const platform::CaptureDevice& device) { return device.card == *card; });
    if (first == devices.end())
        return std::nullopt;
    return first->number;
}

std::string UsbPortSearch::ReadPortSerialString(const SysfsUsbDevice& bridge)
{
    // Without a serial number the device's place on the bus names it.
    const std::string serial = bridge.SerialNumber();
    // Cut to 63 characters, the most a record's name can hold beside its terminator.
    return (serial.empty() ? bridge.Name() : serial).substr(0, kMaxNameLength);
}

} // namespace portsearch
