#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"

#include <cstdint>

namespace engines {

// The automatic frequency control of one receiver, done by the program:
// while it is on, every 50 ms it reads the receiver's centre meter (128 on
// frequency) and retunes the receiver by 100 Hz towards the signal. The
// frequency the user chose, the centre, is held apart, so that user tuning
// starts from it and switching AFC off returns there. Its task runs only
// while AFC is on; the heartbeat steps it too.
class clsAfc {
public:
    explicit clsAfc(core::TimerService& timers = core::CurrentTimerService());
    virtual ~clsAfc();
    clsAfc(const clsAfc&) = delete;
    clsAfc& operator=(const clsAfc&) = delete;

    void SetReceiver(int rx) { rx_ = rx; }
    void SetEnable(bool on);

    // After a retune: the new frequency is the centre, corrections wait.
    void Recenter();
    // Before a step: back to the centre, corrections wait.
    void Release();
    void TakeCentre();
    void RestoreCentre();
    // The centre while on, else 0.
    uint32_t GetCentre() const;
    // 0 takes the receiver's frequency.
    void SetCentre(uint32_t frequency);
    void StartSettle();
    void OnTask();

private:
    void Correct();
    void MoveCentreToward(uint32_t frequency, bool down);

    core::cmcTask task_;
    int rx_ = 0;
    int on_ = 0;
    uint32_t centre_ = 0;
    core::cmcTick settle_;
    bool inTask_ = false;
};

} // namespace engines
