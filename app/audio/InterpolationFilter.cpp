/*
 * Raises low-rate captures to the output rate by repeating each frame and then low-pass filtering
 * away the images that the repetition leaves above the original band. UpsampleBlock prepares the
 * block and sends its samples through Filter, whose four sections run in series. The filter state
 * lasts from call to call, so consecutive blocks of one stream need the same filter object, in
 * order.
 */
#include "app/audio/InterpolationFilter.h"

#include <algorithm>
#include <cstring>

namespace audio {

const FilterSet kFilterX2 = {0.026134143f,
                             {{{-0.32279316f, 0.9199323f, 1.0f, 1.7767795f},
                               {-0.6341433f, 0.4479597f, 1.0f, 0.8876332f},
                               {-0.85735166f, 0.11954937f, 1.0f, 0.4093096f},
                               {-0.9642579f, -0.0062918826f, 1.0f, 0.2497291f}}}};

const FilterSet kFilterX4 = {0.0037861874f,
                             {{{-0.60943717f, 1.5131986f, 1.0f, 0.9751283f},
                               {-0.76584005f, 1.451371f, 1.0f, -0.7674149f},
                               {-0.90124345f, 1.4029058f, 1.0f, -1.1749316f},
                               {-0.9745366f, 1.3930386f, 1.0f, -1.2772567f}}}};

int16_t InterpolationFilter::Filter(const FilterSet& set, int channel, int16_t sample)
{
    float x = static_cast<float>(sample) * set.gain;
    for (size_t section = 0; section < set.sections.size(); ++section) {
        const std::array<float, 4>& c = set.sections[section];
        std::array<float, 2>& s = state_[static_cast<size_t>(channel)][section];
        // s[1] holds the previous w and s[0] the one before it, so w and y must both be computed
        // before the shift below.
        const float w = (x + c[0] * s[0]) + c[1] * s[1];
        const float y = (w + c[2] * s[0]) + c[3] * s[1];
        s[0] = s[1];
        s[1] = w;
        x = y;
    }
    return static_cast<int16_t>(std::clamp(x, -32768.0f, 32767.0f));
}

void UpsampleBlock(std::span<int16_t> block, size_t capturedSamples, int channels, int factor,
                   InterpolationFilter& filter, std::span<int16_t> aside)
{
    if (factor <= 1)
        return;
    // The repeated frames overwrite input not yet read, so they are taken from aside: stereo L0 R0
    // L1 R1 at factor 2 becomes L0 R0 L0 R0 L1 R1 L1 R1.
    std::memcpy(aside.data(), block.data(), capturedSamples * sizeof(int16_t));
    const size_t frameSize = static_cast<size_t>(channels);
    const size_t frames = capturedSamples / frameSize;
    int16_t* out = block.data();
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int copy = 0; copy < factor; ++copy) {
            std::memcpy(out, aside.data() + frame * frameSize, frameSize * sizeof(int16_t));
            out += frameSize;
        }
    }
    const FilterSet& set = factor == 4 ? kFilterX4 : kFilterX2;
    const size_t total = capturedSamples * static_cast<size_t>(factor);
    for (size_t i = 0; i < total; ++i)
        block[i] = filter.Filter(set, static_cast<int>(i % frameSize), block[i]);
}

} // namespace audio
