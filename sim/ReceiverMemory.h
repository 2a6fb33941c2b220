#pragma once

#include "sim/CloneResponder.h"

namespace sim {

// The memory a receiver of the model holds when the simulator starts, laid
// out as the receiver keeps it and the clone protocol moves it: the format
// header ("ZarnCloneFormat3", format version 1, the model flag), a blank
// comment, the twelve band records of both receivers, a few memory channels
// in use (the rest empty: records, bitmaps, bank places and call signs all
// 0xFF), empty auto-mode and skip tables, and zeros in the settings blocks
// and the bytes that carry no meaning.
CloneResponder::Bytes ReceiverMemory(CloneResponder::Model model);

} // namespace sim
