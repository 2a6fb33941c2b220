#pragma once

#include "app/core/TimerService.h"

namespace program {

// The GUI thread's timers on Qt's event loop, precise to the millisecond.
// A timer destroyed from inside its own handler stops at once and is
// deleted once the handler has returned to the event loop.
class QtTimerService final : public core::TimerService {
public:
    std::unique_ptr<core::GuiTimer> CreateTimer(std::function<void()> onTimeout) override;
};

} // namespace program
