#include "link/CommPort.h"

#include "link/PortErrorBox.h"

#include <algorithm>
#include <string>

namespace rigcore {
namespace {

// How long the reader rests after a failed wait or read, so that a failing
// device does not keep it spinning.
constexpr uint32_t kReadErrorPauseMs = 10;
// A write waits while the driver holds this many bytes or more.
constexpr int kOutQueueGate = 400;
// The write time-out of the port: a fixed part and a per-byte part that the
// baud rate gives (100000 / baud ms, 2 ms at 38400 bit/s).
constexpr uint32_t kWriteFixedMs = 200;
constexpr uint32_t kWritePerByteScale = 100000;
// The pauses after the second and third attempt of a command.
constexpr uint32_t kSecondAttemptPauseMs = 20;
constexpr uint32_t kThirdAttemptPauseMs = 40;

} // namespace

CommPort::CommPort(std::unique_ptr<SerialDevice> device, platform::Clock& clock, LinkErrorFlag& linkError)
    : device_(std::move(device))
    , clock_(clock)
    , linkError_(linkError)
{
}

CommPort::~CommPort()
{
    Disconnect();
}

bool CommPort::Connect(const std::string& devicePath, uint32_t baud)
{
    if (IsOpen())
        return true;
    baud_ = baud;
    commError_ = 0;
    outQueueBound_ = kUnknownOutQueue;
    if (!device_->Open(devicePath, baud)) {
        OnCommError(" COM Error ", device_->LastError());
        return false;
    }
    open_ = true;
    Start();
    return true;
}

void CommPort::Disconnect()
{
    if (!IsOpen())
        return;
    // The reader goes first, so that closing the device is never taken for
    // a failure of the link.
    Stop();
    device_->Close();
    open_ = false;
}

bool CommPort::IsOpen() const
{
    return open_;
}

int CommPort::GetOutQueueCount() const
{
    return IsOpen() ? device_->OutQueueCount() : 0;
}

int32_t CommPort::GetCommError() const
{
    return commError_;
}

void CommPort::SetCommError()
{
    commError_ = 1;
}

void CommPort::ClearCommError()
{
    commError_ = 0;
}

void CommPort::SetNoLineFeed(bool on)
{
    noLineFeed_ = on;
}

bool CommPort::NoLineFeed() const
{
    return noLineFeed_;
}

bool CommPort::WritePort(const uint8_t* data, size_t length, bool wait)
{
    if (!IsOpen() || !WaitForOutQueueBelow(kOutQueueGate, WriteTimeMs(kOutQueueGate)))
        return false;
    const uint32_t writeTime = WriteTimeMs(length);
    if (!device_->Write(data, length, writeTime)) {
        outQueueBound_ = kUnknownOutQueue;
        SetCommError();
        return false;
    }
    outQueueBound_ += static_cast<int>(length);
    // The bytes are the driver's now; a queue that is slow to empty makes no
    // failure (writing them again would send them twice).
    if (wait)
        WaitForOutQueueBelow(1, writeTime);
    return true;
}

bool CommPort::SendCommand(std::string_view text, bool wait)
{
    std::string line(text);
    if (!NoLineFeed())
        line += '\n';
    const auto attempt = [&] { return WritePort(reinterpret_cast<const uint8_t*>(line.data()), line.size(), wait); };

    if (attempt())
        return true;
    const bool second = attempt();
    clock_.Sleep(kSecondAttemptPauseMs);
    if (second)
        return true;
    const bool third = attempt();
    clock_.Sleep(kThirdAttemptPauseMs);
    return third;
}

void CommPort::OnReceive(const uint8_t*, size_t, const platform::StopToken&)
{
}

std::optional<uint32_t> CommPort::QuietBound() const
{
    return std::nullopt;
}

void CommPort::OnQuiet()
{
}

void CommPort::OnCommError(const char*, int)
{
    ShowPortErrorBox();
}

void CommPort::Body(const platform::StopToken& stop)
{
    ReaderLoop(stop);
}

void CommPort::ReaderLoop(const platform::StopToken& stop)
{
    // Blocks until bytes arrive, the stop, or the quiet bound if any.
    switch (device_->Wait(stop, QuietBound())) {
    case SerialDevice::WaitResult::Vanished:
        linkError_.Set();
        return;
    case SerialDevice::WaitResult::Woken:
        return;
    case SerialDevice::WaitResult::Timeout:
        stop.WaitFor(kReadErrorPauseMs);
        return;
    case SerialDevice::WaitResult::Quiet:
        OnQuiet();
        return;
    case SerialDevice::WaitResult::Data:
        break;
    }
    uint8_t chunk[kReadChunk];
    const int count = device_->Read(chunk, sizeof chunk);
    if (count < 0) {
        linkError_.Set();
        stop.WaitFor(kReadErrorPauseMs);
        return;
    }
    if (count > 0)
        OnReceive(chunk, static_cast<size_t>(count), stop);
}

uint32_t CommPort::WriteTimeMs(size_t length) const
{
    return kWriteFixedMs + static_cast<uint32_t>(length) * (kWritePerByteScale / std::max(baud_, 1u));
}

// A bound under the limit needs no look at the driver: a command seldom
// costs a system call for it.
bool CommPort::WaitForOutQueueBelow(int limit, uint32_t timeoutMs)
{
    if (outQueueBound_ < limit)
        return true;
    const uint32_t start = clock_.TickCount();
    while ((outQueueBound_ = device_->OutQueueCount()) >= limit) {
        if (clock_.TickCount() - start >= timeoutMs)
            return false;
        clock_.Sleep(1);
    }
    return true;
}

} // namespace rigcore
