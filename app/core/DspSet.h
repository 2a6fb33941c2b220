#pragma once

#include <cstdint>

namespace core {

// DSP settings.
struct dspset_s {
    uint8_t Dsp{};
    uint8_t Anf{};
    uint8_t Nr{};
    int32_t NrLevel{};
};

extern dspset_s DspSet;

} // namespace core
