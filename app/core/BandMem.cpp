/*
 * Defines the shared band memory, whose fields all start at zero.
 */
#include "app/core/BandMem.h"

namespace core {

bandmem_s BandMem[ReceiverCount][BandCount];

} // namespace core
