/*
 * Hands out pointers into the shared band memory; the band is checked before indexing, rx is not.
 */
#include "app/core/Sys.h"
#include "app/rxlogic/BandMemory.h"

namespace rxlogic {

core::bandmem_s* BandMemoryOf(int rx, int band)
{
    if (band < 0 || band >= core::BandCount)
        return nullptr;
    return &core::BandMem[rx][band];
}

core::bandmem_s* CurrentBandMemory(int rx)
{
    return BandMemoryOf(rx, core::Sys[rx].Band);
}

} // namespace rxlogic
