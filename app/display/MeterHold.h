#pragma once

#include <cstdint>

namespace display {

// The S-meter as the LCD shows it: a rising reading shows at once, a
// falling one sinks by one segment each 10 ms. Polled by the command flush
// every 10 ms with the level read from the receiver; the meter shows 0 while
// an S-meter hide reason of the receiver is set. The count shown is
// core::Ram.rx[rx].SmeterShown.
void UpdateMeterHold(int32_t level, int rx);

} // namespace display
