#include "app/engines/WatchTimers.h"

#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ReceiverModes.h"

namespace engines {
namespace {

constexpr int SettleMs = 100;
constexpr int SettleP25Ms = 600;

} // namespace

bool Elapsed(core::cmcTick& meter, int ms)
{
    return meter.Remaining() <= IdleMeterMs - ms;
}

int SettleTime(int rx)
{
    return core::GetMode(rx) == core::ModeP25 ? SettleP25Ms : SettleMs;
}

} // namespace engines
