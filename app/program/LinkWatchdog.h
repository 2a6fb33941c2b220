#pragma once

#include "app/core/GuiTimer.h"
#include "app/core/Prompts.h"
#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortWatch.h"
#include "app/program/PowerControl.h"

#include <functional>

namespace program {

// Checks, once a second and in every heartbeat tick, that the link to the
// receiver still works. On a failure it takes the link down, tells the user
// and offers to try again: Retry powers on anew once the port is back,
// Cancel leaves the control bar powered with the link closed until the
// power key or the program's end.
class LinkWatchdog {
public:
    static constexpr const char* kFailureMessage = "Communication failed.\r\nCannot access Receiver.";

    struct Parts {
        LinkSession& session;
        PortChoice& ports;
        PortWatch& portWatch;
        PowerControl& power;
        core::GuiTimer& timer;
        core::Prompts& prompts;
        // Power-on again, once the current handler has returned.
        std::function<void()> requestPowerOn;
    };

    explicit LinkWatchdog(const Parts& parts);

    // The watchdog's timer handler; does nothing while its timer is off,
    // while it already runs (its message box runs a nested event loop) or
    // while the power-on that started it has not ended.
    void TimerPowerTimer();

    bool LinkFailed() const;

private:
    void AskRetry();
    bool IsPortPresent();

    Parts parts_;
    bool running_ = false;
};

} // namespace program
