/*
 * Wraps read and write so that callers get a single int: Retried repeats the call after an
 * interruption and turns a would-block into 0. The eventfd helpers move the eight-byte counter
 * that an eventfd requires.
 */
#include "platform/FdIo.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace platform::fdio {
namespace {

template <typename Call>
int Retried(Call call)
{
    for (;;) {
        const ssize_t count = call();
        if (count >= 0)
            return static_cast<int>(count);
        if (errno == EINTR)
            continue;
        return errno == EAGAIN ? 0 : -1;
    }
}

} // namespace

int ReadSome(int fd, uint8_t* data, size_t max)
{
    // The cap keeps the count within the int that Retried returns; a longer request is moved only
    // in part.
    return Retried([&] { return ::read(fd, data, std::min<size_t>(max, INT_MAX)); });
}

int WriteSome(int fd, const uint8_t* data, size_t length)
{
    return Retried([&] { return ::write(fd, data, std::min<size_t>(length, INT_MAX)); });
}

void SignalEvent(int eventFd)
{
    const uint64_t one = 1;
    // A counter that is already set wakes the waiter as well; nothing to do on failure.
    [[maybe_unused]] const ssize_t written = ::write(eventFd, &one, sizeof one);
}

void DrainEvent(int eventFd)
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = ::read(eventFd, &count, sizeof count);
}

} // namespace platform::fdio
