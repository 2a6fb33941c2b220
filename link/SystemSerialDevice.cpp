/*
 * Passes each device call straight to the platform's serial port and returns its result unchanged.
 */
#include "link/SystemSerialDevice.h"

namespace rigcore {

bool SystemSerialDevice::Open(const std::string& devicePath, uint32_t baud)
{
    return port_.Open(devicePath, baud);
}

void SystemSerialDevice::Close()
{
    port_.Close();
}

SerialDevice::WaitResult SystemSerialDevice::Wait(const platform::StopToken& stop, std::optional<uint32_t> quietMs)
{
    // The stop token's descriptor is waited on together with the port, so a stop request can end a
    // wait on a silent line.
    return port_.WaitUntilReadable(stop.WakeDescriptor(), quietMs);
}

int SystemSerialDevice::Read(uint8_t* data, size_t max)
{
    return port_.Read(data, max);
}

bool SystemSerialDevice::Write(const uint8_t* data, size_t length, uint32_t deadlineMs)
{
    return port_.Write(data, length, deadlineMs);
}

int SystemSerialDevice::OutQueueCount() const
{
    return port_.OutQueueCount();
}

int SystemSerialDevice::LastError() const
{
    return port_.LastError();
}

} // namespace rigcore
