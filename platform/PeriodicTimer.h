#pragma once

#include "platform/WorkerThread.h"

#include <cstdint>
#include <functional>

namespace platform {

// A periodic timer with its own thread, in the manner of a multimedia timer:
// the callback runs on that thread every period (measured from the start, so
// a slow callback does not make the timer drift; ticks that were missed are
// skipped, not bunched). Stop waits for a running callback to end.
class PeriodicTimer {
public:
    using Callback = std::function<void()>;

    PeriodicTimer() = default;
    ~PeriodicTimer() { Stop(); }
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    bool Start(uint32_t periodMs, Callback callback);
    void Stop();
    bool Running() const { return thread_.Running(); }

private:
    WorkerThread thread_;
};

} // namespace platform
