#pragma once

#include "app/panels/KeyRepeatTimer.h"
#include "platform/PeriodicTimer.h"
#include "platform/WindowMessages.h"

#include <cstdint>

namespace panels {

// The message that asks the control bar's window for a repeat tick.
inline constexpr uint32_t KeyRepeatMessage = 0x85DC;

// The repeat timer on the system layer's periodic timer: its thread only
// posts the tick message to the control bar's window, whose handler calls
// OnKeyRepeatTick, and never waits for the GUI thread.
class PeriodicKeyRepeatTimer final : public KeyRepeatTimer {
public:
    explicit PeriodicKeyRepeatTimer(platform::WindowHandle controlBar);

    bool Start(uint32_t periodMs) override;
    void Stop() override;

private:
    const platform::WindowHandle controlBar_;
    platform::PeriodicTimer timer_;
};

} // namespace panels
