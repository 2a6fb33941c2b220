/*
 * Declares the SerialDevice implementation that the link uses on real hardware, as a thin layer
 * over one platform port.
 */
#pragma once

#include "link/SerialDevice.h"
#include "platform/SerialPort.h"

namespace rigcore {

// The link's serial device on the system's serial port.
class SystemSerialDevice final : public SerialDevice {
public:
    bool Open(const std::string& devicePath, uint32_t baud) override;
    void Close() override;
    WaitResult Wait(const platform::StopToken& stop, std::optional<uint32_t> quietMs) override;
    int Read(uint8_t* data, size_t max) override;
    bool Write(const uint8_t* data, size_t length, uint32_t deadlineMs) override;
    int OutQueueCount() const override;
    int LastError() const override;

private:
    // Held by value, so the port object lives exactly as long as this device.
    platform::SerialPort port_;
};

} // namespace rigcore
