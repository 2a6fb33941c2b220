#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"
#include "app/engines/SavedTuning.h"
#include "app/memory/LiveTables.h"

#include <cstdint>

namespace engines {

// The weather channel of one receiver (WxChannel, 1 to 10, of its scan
// settings), two ways:
// - parking on it (SetWxChannel): the receiver's tuning is saved and it
//   listens to the weather channel until the user leaves it;
// - the weather-alert watch: every 5 s the receiver checks the channel for
//   the alert tone itself; on an alert it is parked there with the alert
//   sound until the user ends it, otherwise it stays on its tuning.
// The watch steps on its own 50-ms task while it is enabled, on the
// heartbeat and on the link's status events. It owns the receiver through
// the scan lock as the weather owner and is the engine that asks the
// others to step aside.
class clsWxAlert {
public:
    explicit clsWxAlert(core::TimerService& timers = core::CurrentTimerService());
    virtual ~clsWxAlert();
    clsWxAlert(const clsWxAlert&) = delete;
    clsWxAlert& operator=(const clsWxAlert&) = delete;

    void SetReceiver(int rx) { rx_ = rx; }
    bool GetEnabled() const { return enabled_ != 0; }
    // One of rxlogic::WxStates.
    int GetState() const { return state_; }
    bool GetOnWxChannel() const { return parked_ != 0; }
    int GetWxChannel() const { return channelInUse_; }
    // An alert is active or the receiver is parked on the weather channel.
    bool IsBusy() const;

    bool Start();
    void Stop(bool switchOff);
    void EndAlert();
    // Whether parking is now as asked; a weather channel the band plan
    // refuses is not parked on.
    bool SetWxChannel(bool on);
    // Whether the watch runs.
    bool RestartIfEnabled();
    void OnTask();

    // The frequency of weather channel 1 to 10, 0 for any other number.
    static uint32_t WxFrequency(int channel);

private:
    bool IsChannelTunable() const;
    void SaveTuning();
    void RestoreTuning();
    void TuneWxChannel();
    void StopOtherEngines();
    void BeginCheck();
    void Alert();
    void TickWatching();
    void TickChecking();

    core::cmcTask task_;
    bool inTask_ = false;
    int rx_ = 0;
    int state_ = 0;
    int parked_ = 0;
    int enabled_ = 0;
    int switching_ = 0;
    int channelInUse_ = 1;
    core::cmcTick checkTimer_;
    SavedTuning tuning_;
    uint8_t savedAgc_ = 0;
    memory::memchtable wxRecord_;
};

} // namespace engines
