/*
 * Flips each receiver's blink phase from repeated ticks, with a deadline per receiver so that
 * calling Tick more often does not speed up the blink.
 */
#include "app/tuner/ScanBlink.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ReentryGuard.h"
#include "app/rxlogic/EngineHooks.h"

namespace tuner {

namespace {

constexpr int BlinkMs = 500;

bool IsActive(int rx)
{
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    return engines.ScanKind(rx) != rxlogic::ScanNone || engines.PrioState(rx) != rxlogic::PrioOff ||
           engines.WxState(rx) != rxlogic::WxOff;
}

} // namespace

void ScanBlink::Tick()
{
    const core::ReentryGuard guard(busy_);
    if (!guard.Entered())
        return;
    for (int rx = 0; rx < 2; ++rx) {
        const auto r = static_cast<std::size_t>(rx);
        // An idle receiver's deadline is not restarted, so it may have run out when activity
        // resumes, and the first tick then toggles at once.
        if (!IsActive(rx) || deadline_[r].Remaining() > 0)
            continue;
        phase_[r] = !phase_[r];
        deadline_[r].Start(BlinkMs);
        core::SetRefreshFlag();
    }
}

} // namespace tuner
