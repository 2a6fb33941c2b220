/*
 * Repeats a beep on one receiver from a 50-ms task, with interval_ measuring the second between
 * beeps. Start sends the first beep, Tick the others and the final stop, and Stop ends a run
 * early.
 */
#include "app/rxlogic/rpocketbeep.h"

#include "app/rxlogic/EventBeep.h"

namespace rxlogic {
namespace {

constexpr int TaskIntervalMs = 50;
constexpr int BeepIntervalMs = 1000;

} // namespace

rpocketbeep::rpocketbeep(core::TimerService& timers) : task_(core::cmcTask::Calling<&rpocketbeep::Tick>(*this, timers))
{
}

rpocketbeep::~rpocketbeep() = default;

void rpocketbeep::Start(int rx, int count)
{
    rx_ = rx;
    count_ = count;
    SendBeep(ReceiverBeepPocket, rx_);
    interval_.Start(BeepIntervalMs);
    task_.SetInterval(TaskIntervalMs);
}

void rpocketbeep::Stop()
{
    if (count_ != 0) {
        SendBeep(ReceiverBeepStop, rx_);
        task_.SetInterval(-1);
    }
    count_ = 0;
}

bool rpocketbeep::IsSounding() const
{
    return !task_.IsStopped() && count_ != 0;
}

void rpocketbeep::Tick()
{
    if (inTick_ || task_.IsStopped() || interval_.Remaining() != 0)
        return;
    inTick_ = true;
    // Start with count 3 beeps at about 0, 1 and 2 seconds; the count is then 1, and the stop
    // follows at 3.
    if (count_ == 1) {
        count_ = 0;
        SendBeep(ReceiverBeepStop, rx_);
        task_.SetInterval(-1);
    } else {
        --count_;
        SendBeep(ReceiverBeepPocket, rx_);
        interval_.Start(BeepIntervalMs);
    }
    inTick_ = false;
}

} // namespace rxlogic
