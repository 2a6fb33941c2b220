#pragma once

#include <cstdint>

namespace snapshot {

// A receiver on f in the mode, with the band's step index and the duplex.
void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup);
// The same, with the receiver's AF gain and squelch.
void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup, int32_t af, int32_t sql);

} // namespace snapshot
