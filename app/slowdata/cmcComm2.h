#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcBuff.h"
#include "app/core/cmcTask.h"
#include "platform/SerialPort.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace slowdata {

// A serial port of the PC that the program only writes to: opened by COM
// number with a parameter text such as "9600,N,8,1", no flow control, RTS
// raised and DTR left low. Write queues the bytes and returns at once; a
// timer task hands them to the driver whenever its output queue has run dry,
// at most 1024 bytes at a time, so the GUI thread never waits for the line.
// A failed write is remembered until the port is closed. GUI thread only.
class cmcComm2 {
public:
    static constexpr int InQueueSize = 32000;
    static constexpr int OutQueueSize = 1024;
    static constexpr int RetryIntervalMs = 10;

    explicit cmcComm2(core::TimerService& timers = core::CurrentTimerService());
    ~cmcComm2();
    cmcComm2(const cmcComm2&) = delete;
    cmcComm2& operator=(const cmcComm2&) = delete;

    // False while the port is open already, and when it cannot be opened or
    // set up (absent, held by another program, a speed it cannot take).
    bool Open(int comNumber, std::string_view parameters);
    // Drops what is queued and clears the write error.
    void Close();
    bool IsOpen() const;
    bool HasWriteError() const { return WriteError; }
    // Queues the bytes and starts sending; nothing while the port is closed.
    // Always 0.
    int Write(const uint8_t* bytes, std::size_t count);
    // The driver's output queue plus the bytes still waiting here.
    int PendingOutput() const;
    // The sending task's step: hands the driver the next bytes once its
    // queue is empty, and runs again while bytes wait.
    void SendPending();

    // The line that a parameter text asks for: speed, parity (only "N", no
    // parity, is used), data bits limited to 5..8 (the serial driver has no
    // smaller frame) and stop bits ("1.5" and "2" give two).
    static platform::SerialLine LineOf(std::string_view parameters);

private:
    platform::SerialPort port_;
    bool WriteError = false;
    core::cmcBuff TxBuffer;
    core::cmcTask TxTask;
    bool InSend = false;
};

} // namespace slowdata
