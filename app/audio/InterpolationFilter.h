#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace audio {

// One set of interpolation filter coefficients: a gain and four
// second-order sections (c0, c1, c2, c3), each 1 + c3 z^-1 + c2 z^-2 over
// 1 - c1 z^-1 - c0 z^-2.
struct FilterSet {
    float gain;
    std::array<std::array<float, 4>, 4> sections;
};

// For a 22050-Hz capture (factor 2) and an 11025-Hz capture (factor 4).
extern const FilterSet kFilterX2;
extern const FilterSet kFilterX4;

// The filters' state, two channels of four sections of two values, in single
// precision. Left (or mono) samples use channel 0, right samples channel 1.
class InterpolationFilter {
public:
    void Clear() { state_ = {}; }
    // One sample through the set's sections, clipped and truncated to 16 bits.
    int16_t Filter(const FilterSet& set, int channel, int16_t sample);

private:
    std::array<std::array<std::array<float, 2>, 4>, 2> state_{};
};

// Brings a block of captured samples to 44.1 kHz in place: block holds
// capturedSamples samples at the start and has room for factor times as many;
// aside holds at least capturedSamples. Each sample (mono) or frame (stereo)
// is repeated factor times, then the whole block is filtered. Factor 1 leaves
// the block alone.
void UpsampleBlock(std::span<int16_t> block, size_t capturedSamples, int channels, int factor,
                   InterpolationFilter& filter, std::span<int16_t> aside);

} // namespace audio
