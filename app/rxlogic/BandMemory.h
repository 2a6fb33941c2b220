#pragma once

#include "app/core/BandMem.h"

namespace rxlogic {

// The band memory of a receiver's band, or nullptr when the band is not one
// of the twelve: a receiver recalled onto a memory channel it cannot use has
// Band 255 and no band memory, and nothing may be read or stored for it.
core::bandmem_s* BandMemoryOf(int rx, int band);

// The band memory of the receiver's current band, guarded as above.
core::bandmem_s* CurrentBandMemory(int rx);

} // namespace rxlogic
