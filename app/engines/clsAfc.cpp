/*
 * Follows a drifting signal by retuning the receiver in small steps while keeping the user's own
 * frequency as a centre. OnTask decides when a correction may be made, Correct makes one, and
 * MoveCentreToward lets the centre follow in whole tuning steps. Code that retunes the receiver
 * calls Release before and Recenter after, so that corrections neither feed into the new frequency
 * nor start before it has settled.
 */
#include "app/engines/clsAfc.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/WatchTimers.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/Tuning.h"

namespace engines {
namespace {

constexpr int AfcSettleMs = 500;
constexpr uint32_t CorrectionHz = 100;

struct RetuneRange {
    uint32_t low;
    uint32_t high;
};

// MAIN, SUB.
constexpr RetuneRange Ranges[core::ReceiverCount] = {{10000, 3299999999U}, {50000000, 1300000000}};

} // namespace

clsAfc::clsAfc(core::TimerService& timers) : task_(core::cmcTask::Calling<&clsAfc::OnTask>(*this, timers))
{
}

clsAfc::~clsAfc() = default;

void clsAfc::SetEnable(bool on)
{
    // A repeated switch-on must not take an already corrected frequency as the centre.
    if ((on_ != 0) == on)
        return;
    // Set before Recenter, which does nothing while AFC is off.
    on_ = on ? 1 : 0;
    if (on) {
        Recenter();
        task_.SetInterval(EngineTaskMs);
    } else {
        RestoreCentre();
        task_.SetInterval(-1);
    }
    core::SetRefreshFlag();
}

void clsAfc::Recenter()
{
    if (!on_)
        return;
    TakeCentre();
    StartSettle();
}

void clsAfc::Release()
{
    if (!on_)
        return;
    RestoreCentre();
    StartSettle();
}

void clsAfc::TakeCentre()
{
    centre_ = core::Sys[rx_].Freq;
}

void clsAfc::RestoreCentre()
{
    if (centre_ != 0 && core::Sys[rx_].Freq != 0)
        rxlogic::SetFrequency(centre_, rx_);
}

uint32_t clsAfc::GetCentre() const
{
    return on_ ? centre_ : 0;
}

void clsAfc::SetCentre(uint32_t frequency)
{
    if (frequency == 0)
        TakeCentre();
    else
        centre_ = frequency;
}

void clsAfc::StartSettle()
{
    settle_.Start(AfcSettleMs);
}

void clsAfc::OnTask()
{
    // The task timer and the heartbeat both come here; a nested call leaves at once.
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered())
        return;
    if (!on_ || task_.IsStopped()) {
        task_.SetInterval(-1);
        return;
    }
    if (!rxlogic::CanAfcRetune(rx_)) {
        // Restarted at each blocked step, so the full 500 ms run from the last one.
        StartSettle();
        return;
    }
    if (settle_.Remaining() != 0)
        return;
    settle_.Start(EngineTaskMs);
    Correct();
}

// One 100-Hz retune towards the centre meter's middle, within the band and
// the receiver's range.
void clsAfc::Correct()
{
    const int32_t meter = core::Ram.rx[rx_].CentreMeter;
    if (meter == core::CentreMeterMiddle)
        return;
    const bool down = meter < core::CentreMeterMiddle;
    const uint32_t frequency = core::Sys[rx_].Freq;
    // Below 100 Hz the subtraction wraps to a huge value, which the upper limit then rejects. A
    // meter of 120 at 145000000 gives 144999900.
    const uint32_t target = down ? frequency - CorrectionHz : frequency + CorrectionHz;
    const RetuneRange& range = Ranges[rx_];
    if (target < range.low || target > range.high ||
        rxlogic::GetBandIndex(target, rx_) != rxlogic::GetBandIndex(frequency, rx_))
        return;
    // A retune the band plan refused leaves the centre where it was.
    if (rxlogic::SetFrequency(target, rx_))
        MoveCentreToward(target, down);
}

// Whole tuning steps, so that the centre stays within one step of the
// frequency, on the side it came from.
void clsAfc::MoveCentreToward(uint32_t frequency, bool down)
{
    // A zero step would loop forever. The 64-bit type keeps the sums from wrapping. Going up with
    // a 5000-Hz step, a centre of 145000000 stays put at 145004900 and moves to 145005000 when the
    // frequency gets there.
    const uint64_t step = rxlogic::GetTuningStepHz(rx_);
    if (step == 0)
        return;
    const RetuneRange& range = Ranges[rx_];
    if (down) {
        while (centre_ >= frequency + step && centre_ - step >= range.low)
            centre_ -= static_cast<uint32_t>(step);
    } else {
        while (centre_ + step <= frequency && centre_ + step <= range.high)
            centre_ += static_cast<uint32_t>(step);
    }
}

} // namespace engines
