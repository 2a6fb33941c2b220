#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The master side of a pseudo-terminal: the far end of a serial line that a
// program opens by the slave path, as it would open a device. The line is raw
// (no echo, no translation of line ends or control bytes).
//
// The terminal keeps one handle of its own on the slave side, so the master
// never sees a hang-up while the program closes and reopens its port; closing
// the master hangs up every handle of the slave, which the program sees as a
// device that vanished.
//
// One thread reads, writes and waits; any thread may Wake the waiter. Open
// and Close must not run while another thread uses the terminal.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Open();
    void Close();
    bool IsOpen() const;
    // The device path the program opens, e.g. "/dev/pts/3"; "" while closed.
    const std::string& SlavePath() const { return slavePath_; }

    // Reads what the program wrote, at most max bytes; 0 when nothing is
    // there, -1 on an error or while closed. Never blocks.
    int Read(uint8_t* data, size_t max);
    // Writes as much as the line takes now: the count written (0 when its
    // buffer is full), -1 on an error or while closed. Never blocks.
    int Write(const uint8_t* data, size_t length);
    // Waits up to ms for bytes to read. False at the time-out, when woken, or
    // while closed.
    bool WaitReadable(uint32_t ms);
    // Cuts the current wait short, or the next one when none runs.
    void Wake();

    // errno of the last failure, 0 when none.
    int LastError() const { return lastError_; }

private:
    bool OpenSlave();
    void DrainWake();
    // Records error as the last failure; returns false.
    bool Fail(int error);

    int master_ = -1;
    int slave_ = -1;
    int wake_ = -1;
    std::string slavePath_;
    int lastError_ = 0;
};

} // namespace platform
