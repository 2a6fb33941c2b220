#pragma once

#include "platform/Clock.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace link_testing {

// A pseudo-terminal pair: the port under test opens the subsidiary side by
// its path, the test plays the receiver on the controlling side.
class PseudoTerminal {
public:
    PseudoTerminal()
        : controller_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        path_ = ::ptsname(controller_);
    }
    ~PseudoTerminal() { CloseFarEnd(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device path the port opens.
    const std::string& Path() const { return path_; }

    // Bytes the receiver sends.
    void Send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(controller_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR && errno != EAGAIN)
                throw std::runtime_error("pseudo-terminal write failed");
            if (written > 0)
                bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    // What the port sent: the bytes that arrive until count have come or
    // timeoutMs have passed.
    std::string Receive(size_t count, uint32_t timeoutMs)
    {
        std::string bytes;
        const uint32_t start = platform::GetTickCount();
        while (bytes.size() < count) {
            const uint32_t spent = platform::GetTickCount() - start;
            if (spent >= timeoutMs)
                break;
            pollfd entry{controller_, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(timeoutMs - spent)) <= 0)
                continue;
            char chunk[256];
            const ssize_t got = ::read(controller_, chunk, sizeof chunk);
            if (got > 0)
                bytes.append(chunk, static_cast<size_t>(got));
        }
        return bytes;
    }

    // The receiver goes away: the port sees a hang-up.
    void CloseFarEnd()
    {
        if (controller_ >= 0)
            ::close(controller_);
        controller_ = -1;
    }

private:
    int controller_;
    std::string path_;
};

} // namespace link_testing
