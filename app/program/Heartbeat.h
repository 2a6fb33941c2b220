#pragma once

#include "platform/PeriodicTimer.h"
#include "platform/WindowMessages.h"

#include <cstdint>

namespace program {

// The program's 50-ms heartbeat while the receiver is powered: a timer
// thread sends the link message with the tick code to the control bar's
// window and gives up on a tick that the GUI thread does not take within
// 5 ms, so that a busy GUI never holds the timer up and ticks never pile up.
// The result is not used, so the timer thread does not wait for it: the
// tick is posted to expire unrun after the 5 ms.
class Heartbeat {
public:
    static constexpr uint32_t kPeriodMs = 50;
    static constexpr uint32_t kSendTimeoutMs = 5;

    Heartbeat(platform::WindowHandle window, uint32_t linkMessage);
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

    // Each does nothing when the heartbeat already is as asked.
    void Start();
    void Stop();
    bool Running() const { return timer_.Running(); }

private:
    void Send();

    const platform::WindowHandle window_;
    const uint32_t linkMessage_;
    platform::PeriodicTimer timer_;
};

} // namespace program
