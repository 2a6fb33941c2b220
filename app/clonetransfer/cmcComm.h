#pragma once

#include <cstdint>

namespace clonetransfer {

// The clone driver's port: the link library's raw clone channel on the
// receiver's port, through the MAIN table of the program's binding. Without
// a binding every call does nothing and reports nothing.
class cmcComm {
public:
    cmcComm() = default;
    ~cmcComm();
    cmcComm(const cmcComm&) = delete;
    cmcComm& operator=(const cmcComm&) = delete;

    // Opens the clone channel on the open port; false when the port is not
    // open.
    bool Open();
    // Ends clone mode and closes the channel.
    void Close();
    bool IsOpen() const { return open_; }

    // Clone mode: the link sends nothing of its own meanwhile.
    void StartCloneMode();
    void Send(const uint8_t* bytes, int count);
    // Moves up to count received bytes into buffer; how many it moved.
    int Read(uint8_t* buffer, int count);
    // Bytes the link still has to send.
    int GetTxCount();
    // Non-zero after a failed write on the port.
    int GetCommError();

private:
    bool open_ = false;
};

} // namespace clonetransfer
