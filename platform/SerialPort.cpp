#include "platform/SerialPort.h"

#include "platform/FdIo.h"

#include "platform/Clock.h"
#include "platform/PortMap.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct BaudRate {
    uint32_t bitsPerSecond;
    speed_t code;
};

constexpr BaudRate kBaudRates[] = {
    {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},
    {921600, B921600},
};

// The frame's data bits, from 5 to 8.
constexpr tcflag_t kDataBits[] = {CS5, CS6, CS7, CS8};

// What poll reports when the device is gone: unplugged, or the far end of a
// pseudo-terminal closed.
constexpr short kHangUpEvents = POLLHUP | POLLERR | POLLNVAL;

// How often a write that waits for room tries again.
constexpr auto kRoomLook = std::chrono::milliseconds(10);

std::optional<speed_t> SpeedCode(uint32_t baud)
{
    const auto* rate = std::find_if(std::begin(kBaudRates), std::end(kBaudRates),
                                    [baud](const BaudRate& r) { return r.bitsPerSecond == baud; });
    if (rate == std::end(kBaudRates))
        return std::nullopt;
    return rate->code;
}

SteadyClock::time_point DeadlineIn(uint32_t ms)
{
    return SteadyClock::now() + std::chrono::milliseconds(ms);
}

int MsUntil(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

// Polls fd for events until the deadline, resuming after signals. Returns the
// events that occurred, 0 at the deadline, -1 on a failure (errno says why).
int PollUntil(int fd, short events, SteadyClock::time_point deadline)
{
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, MsUntil(deadline));
        if (ready >= 0)
            return ready == 0 ? 0 : entry.revents;
        if (errno != EINTR)
            return -1;
    }
}

int QueueCount(int fd, unsigned long request)
{
    int count = 0;
    if (fd < 0 || ::ioctl(fd, request, &count) != 0)
        return 0;
    return count;
}

} // namespace

SerialPort::~SerialPort()
{
    Close();
}

bool SerialPort::OpenCom(int comNumber, uint32_t baud)
{
    return OpenCom(comNumber, SerialLine{.baud = baud});
}

bool SerialPort::OpenCom(int comNumber, const SerialLine& line)
{
    const std::string devicePath = PortMap::Load().DevicePath(comNumber);
    if (devicePath.empty())
        return Fail(ENOENT);
    return Open(devicePath, line);
}

bool SerialPort::Open(const std::string& devicePath, uint32_t baud)
{
    return Open(devicePath, SerialLine{.baud = baud});
}

bool SerialPort::Open(const std::string& devicePath, const SerialLine& line)
{
    if (IsOpen())
        return Fail(EBUSY);
    const int access = line.writeOnly ? O_WRONLY : O_RDWR;
    fd_ = ::open(devicePath.c_str(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return Fail(errno);
    // TIOCEXCL keeps other users out, except privileged ones; the lock keeps
    // out everyone who asks for it, root included.
    if (::ioctl(fd_, TIOCEXCL) != 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_); // the device may be held by another: leave its state alone
        fd_ = -1;
        return Fail(error);
    }
    if (!Configure(line)) {
        const int error = lastError_;
        Close();
        return Fail(error);
    }
    lastError_ = 0;
    // Where the device has no modem lines (a pseudo-terminal), this does nothing.
    SetDtr(line.raiseDtr);
    SetRts(line.raiseRts);
    return true;
}

void SerialPort::Close()
{
    if (fd_ < 0)
        return;
    SetRts(false);
    SetDtr(false);
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    vanished_ = false;
    vanishReported_ = false;
}

bool SerialPort::IsOpen() const
{
    return fd_ >= 0;
}

SerialPort::WaitResult SerialPort::Wait(uint32_t ms)
{
    if (IsOpen() && !vanished_) {
        const int events = PollUntil(fd_, POLLIN, DeadlineIn(ms));
        if (events < 0)
            Fail(errno); // poll itself failed: sleep below rather than spin
        else if (events & kHangUpEvents)
            MarkVanished();
        else
            return events == 0 ? WaitResult::Timeout : WaitResult::Data;
    }
    if (TakeVanishReport())
        return WaitResult::Vanished;
    SleepMs(ms);
    return WaitResult::Timeout;
}

SerialPort::WaitResult SerialPort::WaitUntilReadable(int wakeFd, std::optional<uint32_t> quietMs)
{
    const auto deadline = quietMs ? std::optional(DeadlineIn(*quietMs)) : std::nullopt;
    for (;;) {
        if (TakeVanishReport())
            return WaitResult::Vanished;
        pollfd entries[] = {{wakeFd, POLLIN, 0}, {fd_, POLLIN, 0}};
        const nfds_t watched = IsOpen() && !vanished_ ? 2 : 1;
        const int ready = ::poll(entries, watched, deadline ? MsUntil(*deadline) : -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno); // poll itself failed: let the reader look again later
            return WaitResult::Timeout;
        }
        if (ready == 0)
            return WaitResult::Quiet;
        if (entries[0].revents != 0)
            return WaitResult::Woken;
        if (entries[1].revents & kHangUpEvents)
            MarkVanished();
        else if (entries[1].revents != 0)
            return WaitResult::Data;
    }
}

bool SerialPort::TakeVanishReport()
{
    if (!vanished_ || vanishReported_)
        return false;
    vanishReported_ = true;
    return true;
}

bool SerialPort::HasVanished() const
{
    return vanished_;
}

int SerialPort::Read(uint8_t* data, size_t max)
{
    if (!IsOpen() || vanished_)
        return -1;
    const int count = fdio::ReadSome(fd_, data, max);
    if (count < 0 && errno == EIO)
        MarkVanished();
    else if (count < 0)
        Fail(errno);
    return count;
}

bool SerialPort::Write(const uint8_t* data, size_t length, uint32_t deadlineMs)
{
    if (!IsOpen())
        return Fail(EBADF);
    const auto deadline = DeadlineIn(deadlineMs);
    while (length > 0) {
        const int written = fdio::WriteSome(fd_, data, length);
        if (written < 0)
            return Fail(errno);
        if (written > 0) {
            data += written;
            length -= static_cast<size_t>(written);
            continue;
        }
        // The driver's buffer is full: wait for room, but not past the
        // deadline, and look again every little while: a pseudo-terminal
        // signals room only once its reader has nearly emptied it, long
        // after the room was there.
        const auto now = SteadyClock::now();
        if (now >= deadline)
            return Fail(ETIMEDOUT);
        const int events = PollUntil(fd_, POLLOUT, std::min(deadline, now + kRoomLook));
        if (events < 0)
            return Fail(errno);
        if (events & kHangUpEvents)
            return Fail(EIO);
    }
    return true;
}

int SerialPort::WriteAvailable(const uint8_t* data, size_t length)
{
    if (!IsOpen()) {
        Fail(EBADF);
        return -1;
    }
    const int written = fdio::WriteSome(fd_, data, length);
    if (written < 0)
        Fail(errno);
    return written;
}

int SerialPort::OutQueueCount() const
{
    return QueueCount(fd_, TIOCOUTQ);
}

int SerialPort::InQueueCount() const
{
    return QueueCount(fd_, FIONREAD);
}

void SerialPort::Purge()
{
    if (IsOpen())
        ::tcflush(fd_, TCIOFLUSH);
}

bool SerialPort::SetDtr(bool on)
{
    return SetModemLine(TIOCM_DTR, on);
}

bool SerialPort::SetRts(bool on)
{
    return SetModemLine(TIOCM_RTS, on);
}

bool SerialPort::Configure(const SerialLine& line)
{
    const std::optional<speed_t> speed = SpeedCode(line.baud);
    if (!speed || line.dataBits < 5 || line.dataBits > 8)
        return Fail(EINVAL);
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0)
        return Fail(errno);
    ::cfmakeraw(&settings);
    settings.c_iflag &= ~tcflag_t{IXOFF | IXANY};
    settings.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS);
    settings.c_cflag |= kDataBits[line.dataBits - 5] | CLOCAL | CREAD;
    if (line.twoStopBits)
        settings.c_cflag |= CSTOPB;
    if (line.rtsCtsFlow)
        settings.c_cflag |= CRTSCTS;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, *speed) != 0 || ::cfsetospeed(&settings, *speed) != 0)
        return Fail(errno);
    if (::tcsetattr(fd_, TCSANOW, &settings) != 0)
        return Fail(errno);
    // Whatever arrived under the old settings is not for us.
    ::tcflush(fd_, TCIOFLUSH);
    return true;
}

bool SerialPort::SetModemLine(int line, bool on)
{
    if (!IsOpen())
        return Fail(EBADF);
    if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) == 0)
        return true;
    // ENOTTY and EINVAL: the device has no modem lines, which is no failure.
    if (errno != ENOTTY && errno != EINVAL)
        Fail(errno);
    return false;
}

void SerialPort::MarkVanished()
{
    vanished_ = true;
    lastError_ = EIO;
}

bool SerialPort::Fail(int error)
{
    lastError_ = error;
    return false;
}

} // namespace platform
