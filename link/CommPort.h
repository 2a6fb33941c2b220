#pragma once

#include "link/LinkErrorFlag.h"
#include "link/SerialDevice.h"
#include "link/WorkThread.h"
#include "platform/Clock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rigcore {

// The link's serial port: opens and closes the device, writes commands with
// the line-feed rule and their retries, and is itself the reader thread,
// which hands every received chunk to OnReceive.
//
// The port takes no lock of its own: every writer holds the link mutex while
// it calls WritePort or SendCommand; the reader thread never writes.
class CommPort : public WorkThread {
public:
    // At most this many bytes reach OnReceive at a time.
    static constexpr size_t kReadChunk = 128;

    CommPort(std::unique_ptr<SerialDevice> device, platform::Clock& clock, LinkErrorFlag& linkError);
    ~CommPort() override;

    // Opens and configures the device and starts the reader; does nothing
    // when the port is open already. True while the port is open.
    bool Connect(const std::string& devicePath, uint32_t baud);
    // Stops the reader and closes the device.
    void Disconnect();
    bool IsOpen() const;

    // Bytes the driver still has to send; 0 while closed.
    int GetOutQueueCount() const;
    // 1 after a write failed or raw clone bytes were lost; cleared by
    // Connect and ClearCommError.
    int32_t GetCommError() const;
    void SetCommError();
    void ClearCommError();

    // Set once the receiver takes commands without a line end.
    void SetNoLineFeed(bool on);
    bool NoLineFeed() const;

    // Hands the bytes to the driver, and with wait set lets them leave it (as
    // far as the driver's queue empties in the write's time). False while
    // closed, when the driver's queue stays full, or when the write fails or
    // is cut short.
    bool WritePort(const uint8_t* data, size_t length, bool wait);
    // Writes one command (with a line feed unless NoLineFeed): up to three
    // attempts, pausing 20 ms after the second and 40 ms after the third.
    // False when all three failed.
    bool SendCommand(std::string_view text, bool wait);

protected:
    // Bytes just read, on the reader thread. The stop token is the reader's:
    // any wait in here must give way to it.
    virtual void OnReceive(const uint8_t* data, size_t count, const platform::StopToken& stop);
    // How long the line may stay quiet before the reader says so (OnQuiet);
    // none by default: an idle link costs no wake-up.
    virtual std::optional<uint32_t> QuietBound() const;
    // The line carried nothing for the quiet bound, on the reader thread.
    virtual void OnQuiet();
    // The device could not be opened (context, errno): the port error box,
    // whatever the context and the code.
    virtual void OnCommError(const char* context, int code);

private:
    static constexpr int kUnknownOutQueue = std::numeric_limits<int>::max() / 2;

    void Body(const platform::StopToken& stop) final;
    void ReaderLoop(const platform::StopToken& stop);
    // Time the driver may take to send length bytes at the port's rate.
    uint32_t WriteTimeMs(size_t length) const;
    // Waits, up to timeoutMs, until the driver holds fewer than limit bytes.
    bool WaitForOutQueueBelow(int limit, uint32_t timeoutMs);

    std::unique_ptr<SerialDevice> device_;
    platform::Clock& clock_;
    LinkErrorFlag& linkError_;
    std::atomic<bool> open_{false};
    std::atomic<bool> noLineFeed_{false};
    std::atomic<int32_t> commError_{0};
    // At least what the driver holds: its count at the last look plus the
    // bytes written since (the queue only drains in between). Unknown, and
    // so asked for, after opening and after a failed write.
    std::atomic<int> outQueueBound_{kUnknownOutQueue};
    uint32_t baud_ = 9600;
};

} // namespace rigcore
