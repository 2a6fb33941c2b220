#pragma once

#include "link/CLumCtrl.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace rigcore {

// The raw clone channel on the receiver's port: the host's clone transfer
// hands raw frames to it and reads the receiver's frames from it. It never
// opens or closes the port itself; the power sequences own the port.
class CloneChannel {
public:
    explicit CloneChannel(CLumCtrl& link);

    // Empties the send buffer and the receive ring and clears the
    // communication error; then opens (closes) the channel when the port is
    // open. True when the port is open.
    bool CommOpen();
    bool CommClose();

    // Clone mode: the link sends none of its own commands meanwhile.
    void Start();
    void Stop();

    // Queues raw bytes, which leave with the scheduler's next pass; dropped
    // while the channel is not open.
    void Send(std::span<const uint8_t> bytes);
    // Moves up to bytes.size() of the oldest received clone bytes out; how
    // many it moved.
    size_t Read(std::span<uint8_t> bytes);
    // Bytes still to be sent: the driver's queue and the send buffer.
    int32_t TxBufferCount();
    int32_t CommError() const;

private:
    bool Reset(bool channelOpen);

    CLumCtrl& link_;
};

} // namespace rigcore
