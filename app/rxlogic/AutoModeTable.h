#pragma once

#include <cstdint>

namespace memory {
struct autotable;
}

namespace rxlogic {

// The auto-mode table gives mode, filter, step and duplex offset by
// frequency range while a receiver's auto mode is on. An entry applies to a
// frequency when it is in use, holds the frequency (both ends included) and
// its mode can be used there on that receiver. Of several such entries the
// lowest-numbered one decides.

// The deciding entry for the frequency, or nullptr; only while the
// receiver's auto mode is on.
const memory::autotable* FindAutoModeEntry(uint64_t frequency, int rx);

// Applies every matching entry from the last to the first, so that the
// lowest-numbered one has the last word, and keeps the result in the band
// memory. Then moves the duplex frequency off a frequency where the new mode
// cannot be used.
void ApplyAutoModeTable(uint32_t frequency, int rx);

} // namespace rxlogic
