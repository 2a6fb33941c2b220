/*
 * Turns an ending signal into one byte in a non-blocking pipe, whose read end an event loop can
 * poll. The constructor makes the pipe before it installs the handler, and the destructor restores
 * the default actions before it closes the pipe, so that a signal in between does not meet a
 * closed descriptor.
 */
#include "platform/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Shared with the handler, which may use nothing else.
volatile sig_atomic_t TheWriteFd = -1;

void SetAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

// Async-signal-safe: sigaction and write only.
void OnEndingSignal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    SetAction(SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(TheWriteFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readFd_ = fds[0];
    TheWriteFd = fds[1];
    SetAction(OnEndingSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (readFd_ < 0)
        return;
    SetAction(SIG_DFL);
    ::close(TheWriteFd);
    TheWriteFd = -1;
    ::close(readFd_);
}

} // namespace platform
