/*
 * Puts a receiver on a sample frequency by writing core::Sys directly, with the band derived from
 * the frequency; the longer overload adds gain and squelch to the shorter one.
 */
#include "tools/snapshot/SampleTuning.h"

#include "app/core/Sys.h"
#include "app/rxlogic/BandPlan.h"

namespace snapshot {

void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Freq = f;
    sys.Mode = mode;
    sys.Band = rxlogic::GetBandIndex(f, rx);
    sys.Ts = ts;
    sys.Dup = dup;
}

void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup, int32_t af, int32_t sql)
{
    Tune(rx, f, mode, ts, dup);
    core::Sys[rx].AfGainR = af;
    core::Sys[rx].Sql = sql;
}

} // namespace snapshot
