/*
 * Settles which COM port and wave-input device the session uses. Choose serves power-on and falls
 * back to the port dialog, while SelectAutoPort and IsComListed answer without showing a dialog or
 * box. The results go into the shared LinkSession; the return values tell only whether a choice
 * was made.
 */
#include "app/program/PortChoice.h"

#include "app/program/ControlBarHooks.h"
#include "link/PortErrorBox.h"
#include "platform/CaptureDevices.h"
#include "platform/PortMap.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace program {
namespace {

constexpr size_t kComPrefixLength = 3;

// Whether a device stands behind the COM number.
bool HasDevice(int32_t comPort)
{
    const std::vector<int> present = platform::PortMap::Load().PresentPorts();
    return std::find(present.begin(), present.end(), comPort) != present.end();
}

// The wave-input device whose card is named so; -1 when none is.
int32_t CaptureDeviceNamed(const std::string& name)
{
    for (const platform::CaptureDevice& device : platform::ListCaptureDevices()) {
        if (device.cardName == name)
            return device.number;
    }
    return -1;
}

} // namespace

PortChoice::PortChoice(LinkSession& session, const PortSearchBinding& search)
    : session_(session)
    , search_(search)
{
}

bool PortChoice::Choose(bool manual)
{
    // The search runs whatever the mode: while the receiver is on, the port
    // dialog shows the receivers it found.
    SearchReceivers();
    const bool found = manual ? SelectManualPort() : TakeStoredReceiver();
    if (!found && !BarHooks().ShowPortDialog(session_)) {
        session_.ComPort = 0;
        return false;
    }
    // Checked whichever way the port was chosen, since neither a search record nor the dialog's
    // choice has been compared with the ports present.
    if (HasDevice(session_.ComPort))
        return true;
    rigcore::ShowPortErrorBox();
    return false;
}

bool PortChoice::SelectAutoPort()
{
    SearchReceivers();
    return TakeStoredReceiver();
}

void PortChoice::SearchReceivers()
{
    // The search is given the table's size in bytes, not in records. Readers must stop at
    // PortRecordCount.
    session_.PortRecordCount =
        search_.FindReceiverPort(session_.PortRecordTable.data(), sizeof(session_.PortRecordTable));
}

bool PortChoice::TakeStoredReceiver()
{
    for (int32_t i = 0; i < session_.PortRecordCount; ++i) {
        const PortRecord& record = session_.PortRecordTable[static_cast<size_t>(i)];
        if (session_.usbid == record.name) {
            session_.ComPort = record.comPort;
            session_.WaveInDevice = record.waveInDevice;
            return true;
        }
    }
    // Without a match the session's port and audio device are left untouched.
    return false;
}

bool PortChoice::SelectManualPort()
{
    if (!IsComListed())
        return false;
    // A missing audio device gives -1 but does not refuse the port.
    session_.ManualWaveInDevice = CaptureDeviceNamed(session_.Audio);
    session_.ComPort = ComNumberOf(session_.Com);
    session_.WaveInDevice = session_.ManualWaveInDevice;
    return true;
}

bool PortChoice::IsComListed() const
{
    for (const int number : platform::PortMap::Load().PresentPorts()) {
        // The whole name must match, so "COM05" does not find port 5.
        if (session_.Com == "COM" + std::to_string(number))
            return true;
    }
    return false;
}

int32_t PortChoice::ComNumberOf(std::string_view com)
{
    if (com.size() <= kComPrefixLength)
        return 0;
    const std::string_view digits = com.substr(kComPrefixLength);
    uint32_t number = 0;
    // Parsing stops at the first other character, so "COM12x" gives 12. Without digits, or with a
    // number too large for 32 bits, number stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A value such as 3000000000 fits the unsigned number but not the result, and gives 0.
    return number <= INT32_MAX ? static_cast<int32_t>(number) : 0;
}

} // namespace program
