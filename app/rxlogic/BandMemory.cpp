#include "app/core/Sys.h"
#include "app/rxlogic/BandMemory.h"

namespace core {

bandmem_s* BandMemoryOf(int rx, int band)
{
    if (band < 0 || band >= BandCount)
        return nullptr;
    return &BandMem[rx][band];
}

bandmem_s* CurrentBandMemory(int rx)
{
    return BandMemoryOf(rx, Sys[rx].Band);
}

} // namespace core
