/*
 * Turns the polled level into segments and lets the shown count rise at once but sink by elapsed
 * time, so a late poll catches up with several drops.
 */
#include "app/display/MeterHold.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/display/LevelMaps.h"
#include "app/rxlogic/ReasonManagers.h"

#include <algorithm>

namespace display {
namespace {

constexpr int HoldMs = 280;
constexpr int DropMs = 10;

} // namespace

void UpdateMeterHold(int32_t level, int rx)
{
    core::ram_rx_s& ram = core::Ram.rx[rx];
    const int32_t segments = rxlogic::GetSmeterHideReason(rx) != 0 ? 0 : LevelToMeterSegments(level);
    const int32_t shown = ram.SmeterShown;
    if (segments >= shown) {
        ram.SmeterShown = segments;
        ram.SmeterTimer.Start(HoldMs);
    } else {
        const int remaining = ram.SmeterTimer.Remaining();
        const int drops = (HoldMs - remaining) / DropMs;
        if (drops > 0) {
            // With 255 ms remaining, 25 ms have passed: drops is 2 and the timer restarts at 275,
            // so the odd 5 ms count towards the next drop.
            ram.SmeterTimer.Start(remaining + DropMs * drops);
            ram.SmeterShown = std::max(shown - drops, segments);
        }
    }
    if (ram.SmeterShown != shown)
        core::SetRefreshFlag();
}

} // namespace display
