#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// How a port's line is set up when it opens: speed, frame, flow control, the
// modem lines raised, and whether it is opened for writing only. Parity is
// always off.
struct SerialLine {
    uint32_t baud = 38400;
    int dataBits = 8;           // 5 to 8
    bool twoStopBits = false;
    bool rtsCtsFlow = true;
    bool raiseDtr = true;
    bool raiseRts = true;
    bool writeOnly = false;
};

// A serial device opened through termios: exclusive, raw, 8N1 with RTS/CTS,
// DTR then RTS raised after opening (where the device has modem lines; a
// pseudo-terminal has none, which is not an error). Reads never block; writes
// finish within a deadline or fail. Not thread-safe except that one thread may
// Wait/Read while another writes, as a reader thread and its writers do.
class SerialPort {
public:
    enum class WaitResult { Data, Timeout, Vanished, Woken, Quiet };

    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens a COM number through the port map.
    bool OpenCom(int comNumber, uint32_t baud);
    bool OpenCom(int comNumber, const SerialLine& line);
    // Fails on a device held by another port or process, on a baud rate
    // without a termios speed, and while this port is open.
    bool Open(const std::string& devicePath, uint32_t baud);
    // The same with a line set up otherwise than 8N1 with RTS/CTS.
    bool Open(const std::string& devicePath, const SerialLine& line);
    void Close();
    bool IsOpen() const;

    // Waits up to ms for bytes to read. A vanished device (hang-up, EIO) is
    // reported once as Vanished; after that every wait sleeps its full time
    // and returns Timeout, so a reader never spins on a dead device.
    WaitResult Wait(uint32_t ms);
    // Waits until there are bytes to read or wakeFd polls readable (Woken);
    // with a quiet bound, also until the line has carried nothing for that
    // long (Quiet: the kernel's measure, however late the caller runs). A
    // vanished device is reported once as Vanished; after that only wakeFd
    // ends the wait, so a reader never spins on a dead device. Timeout: the
    // wait itself failed.
    WaitResult WaitUntilReadable(int wakeFd, std::optional<uint32_t> quietMs = std::nullopt);
    bool HasVanished() const;

    // Reads what is buffered, at most max bytes; 0 when nothing is; -1 on an
    // error (the device vanished, or the port is closed). A hung-up line reads
    // as empty: Wait is what notices that the device has gone.
    int Read(uint8_t* data, size_t max);

    // Writes all bytes within deadlineMs; a short write is a failure.
    bool Write(const uint8_t* data, size_t length, uint32_t deadlineMs);
    // Hands the driver what it takes now, without waiting: the number of
    // bytes taken (0 while its buffer is full), -1 on a failure.
    int WriteAvailable(const uint8_t* data, size_t length);

    // Bytes the driver holds to send, or received and not read; 0 while closed.
    int OutQueueCount() const;
    int InQueueCount() const;
    // Drops everything in both directions.
    void Purge();
    // Modem lines; true where the device has them and the change took effect.
    bool SetDtr(bool on);
    bool SetRts(bool on);

    // errno of the last failure, 0 when none.
    int LastError() const { return lastError_; }

private:
    bool Configure(const SerialLine& line);
    bool SetModemLine(int line, bool on);
    void MarkVanished();
    // True once when the vanish has not been reported yet.
    bool TakeVanishReport();
    // Records error as the last failure; returns false.
    bool Fail(int error);

    int fd_ = -1;
    // Set by the reading thread and the writing thread alike.
    std::atomic<int> lastError_ = 0;
    std::atomic<bool> vanished_ = false;
    bool vanishReported_ = false; // the reading thread's own
};

} // namespace platform
