#pragma once

#include "platform/SerialPort.h"
#include "platform/WorkerThread.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rigcore {

// The byte I/O of the link's serial port: what the port object needs of the
// device, so that it can run on the system's serial port or on a stand-in.
// One thread may Wait and Read while another writes; opening and closing
// happen while nobody reads.
class SerialDevice {
public:
    using WaitResult = platform::SerialPort::WaitResult;

    virtual ~SerialDevice() = default;

    virtual bool Open(const std::string& devicePath, uint32_t baud) = 0;
    virtual void Close() = 0;

    // Waits until there are bytes to read (Data), the device vanished
    // (reported once; later waits end only with the stop) or the stop is
    // requested (Woken); with a quiet bound, also until the line has carried
    // nothing for that long (Quiet). Timeout: the wait itself failed.
    virtual WaitResult Wait(const platform::StopToken& stop, std::optional<uint32_t> quietMs) = 0;
    // Reads what is buffered, at most max bytes: 0 when nothing is, -1 on an
    // error.
    virtual int Read(uint8_t* data, size_t max) = 0;
    // Writes all bytes within deadlineMs; anything less is a failure.
    virtual bool Write(const uint8_t* data, size_t length, uint32_t deadlineMs) = 0;
    // Bytes the driver still holds to send.
    virtual int OutQueueCount() const = 0;
    // errno of the last failure.
    virtual int LastError() const = 0;
};

} // namespace rigcore
