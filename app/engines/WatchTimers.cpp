/*
 * Measures elapsed time on countdown meters and decides when a P25 station connection lets a watch
 * use MAIN. A watch's step reads the status first, tests it, and settles it at the end.
 */
#include "app/engines/WatchTimers.h"

#include "app/core/StateSizes.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/indRxFunc.h"

namespace engines {
namespace {

constexpr int SettleMs = 100;
constexpr int SettleP25Ms = 600;

constexpr int32_t StationIdle = 0;
constexpr int32_t StationConnected = 1;
constexpr int32_t StationLeaving = 2;

} // namespace

// With ms 5000 this is true once 995000 or less remains.
bool Elapsed(core::cmcTick& meter, int ms)
{
    return meter.Remaining() <= IdleMeterMs - ms;
}

int SettleTime(int rx)
{
    return rxlogic::GetMode(rx) == rxlogic::ModeP25 ? SettleP25Ms : SettleMs;
}

void ReadStationStatus(int rx, int32_t (&status)[2])
{
    if (rx != core::RxMain)
        return;
    status[1] = status[0];
    status[0] = rxlogic::CallRx<rxlogic::RxSlot::RsGetP25StConnect>(rx);
}

bool IsStationFree(const int32_t (&status)[2])
{
    // The just-connected case passes only until SettleStationStatus overwrites the previous
    // status.
    return status[0] == StationIdle || (status[0] == StationConnected && status[1] == StationLeaving);
}

void SettleStationStatus(int32_t (&status)[2])
{
    if (status[0] == StationConnected)
        status[1] = StationConnected;
}

} // namespace engines
