#pragma once

#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"

namespace rxlogic {

// Sounds the pocket beep on a receiver's own speaker again and again: one
// beep a second, the given number of times in all, and a stop one second
// after the last. Its 50-ms task and the heartbeat both step it.
class rpocketbeep {
public:
    explicit rpocketbeep(core::TimerService& timers = core::CurrentTimerService());
    ~rpocketbeep();
    rpocketbeep(const rpocketbeep&) = delete;
    rpocketbeep& operator=(const rpocketbeep&) = delete;

    // The first beep goes out at once.
    void Start(int rx, int count);
    // Ends a run that still counts; the receiver that sounds it gets the stop.
    void Stop();
    bool IsSounding() const;
    void Tick();

private:
    core::cmcTask task_;
    int count_ = 0;
    int rx_ = 0;
    core::cmcTick interval_;
    bool inTick_ = false;
};

} // namespace rxlogic
