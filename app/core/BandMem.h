#pragma once

#include "app/core/StateSizes.h"

#include <cstdint>

namespace core {

// The remembered tuning of one band of one receiver. The frequency is
// unsigned like every frequency of the program (bands reach 3.3 GHz).
struct bandmem_s {
    uint32_t Freq{};
    int32_t Mode{};
    int32_t Filter{};
    int32_t Dup{};
    int32_t Offset{};       // duplex offset, Hz
    int32_t Ts{};
    int32_t UserTs{};       // user tuning step, Hz
};

extern bandmem_s BandMem[ReceiverCount][BandCount];

} // namespace core
