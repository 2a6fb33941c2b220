#pragma once

#include <cstddef>
#include <cstdint>

// Small helpers over file descriptors, shared by the modules of the system
// layer that do their own non-blocking I/O.
namespace platform::fdio {

// One non-blocking read or write, retried on EINTR: the count moved, 0 when
// the call would block, -1 on an error (errno tells which).
int ReadSome(int fd, uint8_t* data, size_t max);
int WriteSome(int fd, const uint8_t* data, size_t length);

// An eventfd used as a wake-up flag: Signal makes it readable, Drain clears it.
void SignalEvent(int eventFd);
void DrainEvent(int eventFd);

} // namespace platform::fdio
