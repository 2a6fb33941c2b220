/*
 * Opens a pseudo-terminal pair and passes bytes through the non-blocking master, while the slave
 * handle it keeps is switched to raw mode. A wait polls the master together with an eventfd, so
 * Wake can end it from another thread. Failed system calls record their errno through Fail, and a
 * successful Open clears it.
 */
#include "platform/PseudoTerminal.h"

#include "platform/FdIo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

void CloseHandle(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    Close();
}

bool PseudoTerminal::Open()
{
    if (IsOpen())
        return Fail(EBUSY);
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0)
        return Fail(errno);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The slave cannot be opened until unlockpt has run, so OpenSlave comes last. Close then
    // undoes whatever was opened before the failing step.
    if (wake_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || !OpenSlave()) {
        // Saved first, because the calls in Close may overwrite errno.
        const int error = errno;
        Close();
        return Fail(error);
    }
    lastError_ = 0;
    return true;
}

void PseudoTerminal::Close()
{
    // The master first: the slave's other users see the hang-up at once.
    CloseHandle(master_);
    CloseHandle(slave_);
    CloseHandle(wake_);
    slavePath_.clear();
}

bool PseudoTerminal::IsOpen() const
{
    return master_ >= 0;
}

int PseudoTerminal::Read(uint8_t* data, size_t max)
{
    if (!IsOpen())
        return -1;
    const int count = fdio::ReadSome(master_, data, max);
    if (count < 0)
        Fail(errno);
    return count;
}

int PseudoTerminal::Write(const uint8_t* data, size_t length)
{
    if (!IsOpen())
        return -1;
    const int count = fdio::WriteSome(master_, data, length);
    if (count < 0)
        Fail(errno);
    return count;
}

bool PseudoTerminal::WaitReadable(uint32_t ms)
{
    if (!IsOpen())
        return false;
    pollfd entries[] = {{master_, POLLIN, 0}, {wake_, POLLIN, 0}};
    // poll takes a negative time-out as no limit, and 0xFFFFFFFF would become -1; the clamp makes
    // it 2147483647 ms, about 24 days.
    const int timeout = static_cast<int>(std::min<uint32_t>(ms, INT_MAX));
    const int ready = ::poll(entries, 2, timeout);
    if (ready < 0) {
        Fail(errno); // EINTR among them: the caller waits again
        return false;
    }
    // Drained so that one Wake does not also end later waits. Bytes that arrived together with it
    // still give true.
    if (entries[1].revents & POLLIN)
        DrainWake();
    return (entries[0].revents & POLLIN) != 0;
}

void PseudoTerminal::Wake()
{
    if (wake_ < 0)
        return;
    fdio::SignalEvent(wake_);
}

bool PseudoTerminal::OpenSlave()
{
    char path[PATH_MAX];
    // ptsname_r returns its error number, which is put into errno because Open reads the cause
    // there.
    const int error = ::ptsname_r(master_, path, sizeof path);
    if (error != 0) {
        errno = error;
        return false;
    }
    slavePath_ = path;
    slave_ = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0)
        return false;
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    return ::tcsetattr(slave_, TCSANOW, &settings) == 0;
}

void PseudoTerminal::DrainWake()
{
    fdio::DrainEvent(wake_);
}

bool PseudoTerminal::Fail(int error)
{
    lastError_ = error;
    return false;
}

} // namespace platform
