#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"
#include "app/engines/SavedTuning.h"

#include <cstdint>

namespace engines {

// The priority channel of one receiver (PrioBank, PrioCh of its scan
// settings), two ways:
// - listening on it (SetOn): the receiver's tuning, its VFO, is saved and the
//   channel recalled; switching off restores the VFO;
// - the priority watch (Start): the receiver stays on its VFO and every
//   PrioInterval seconds checks the channel itself, as a one-channel scan;
//   on a signal it stays there until the signal has gone (or a delay has
//   passed), then returns to the VFO.
// The watch steps on its own 50-ms task, which runs only while it watches,
// and on the heartbeat. It owns the receiver through the scan lock as the
// scan owner, and steps aside while the weather alert asks for it.
class clsPrio {
public:
    explicit clsPrio(core::TimerService& timers = core::CurrentTimerService());
    virtual ~clsPrio();
    clsPrio(const clsPrio&) = delete;
    clsPrio& operator=(const clsPrio&) = delete;

    void SetReceiver(int rx) { rx_ = rx; }
    // One of rxlogic::PrioStates.
    int GetState() const { return state_; }
    bool GetOn() const { return onPrio_ != 0; }
    bool HasSavedVfo() const { return vfo_.IsSaved(); }
    bool IsPaused() const { return state_ != 0 && paused_ != 0; }

    // Whether listening on the channel is now as asked.
    bool SetOn(bool on);
    // Whether the watch runs.
    bool Start();
    void Stop();
    // Ends a check or a stay on the channel.
    void ReturnToVfo();
    void SetPaused(bool pause);
    void OnTask();

private:
    void RestoreVfo();
    void TunePriorityChannel(int flag);
    bool IsPriorityChannelUsable() const;
    bool IsPostponed() const;
    void RestartMeters();
    void TickWatching();
    void TickChecking();
    void TickListening();

    core::cmcTask task_;
    int rx_ = 0;
    int state_ = 0;
    int onPrio_ = 0;
    core::cmcTick intervalTimer_;
    core::cmcTick signalLostTimer_;
    core::cmcTick settleTimer_;
    SavedTuning vfo_;
    int paused_ = 0;
    int pausedInterval_ = 0;
    int pausedSignalLost_ = 0;
    bool inTask_ = false;
};

} // namespace engines
