/*
 * Level and layout arithmetic on blocks of PCM samples, done on the caller's spans without
 * allocation or kept state. The gain functions widen each sample before multiplying and then
 * saturate, so loud input flattens at the limits. Mixing and splitting expect left, right order
 * and pass over an unpaired last sample.
 */
#include "app/audio/BlockLevels.h"

#include <algorithm>
#include <cstdint>

namespace audio {
namespace {

int16_t Clip(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// The product is clipped while still 64 bits wide: 20000 at gain 2 becomes 40000, then 32767.
int16_t Scale(int16_t sample, float gain)
{
    return Clip(static_cast<int64_t>(static_cast<float>(sample) * gain));
}

} // namespace

void DoubleLevel(std::span<int16_t> block)
{
    for (int16_t& sample : block)
        sample = Clip(2 * static_cast<int64_t>(sample));
}

void ApplyGains(std::span<int16_t> block, int channels, float left, float right)
{
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = Scale(block[i], channels == 2 && i % 2 == 1 ? right : left);
}

void ApplyVolume8(std::span<uint8_t> block, float volume)
{
    for (uint8_t& sample : block) {
        const auto scaled = static_cast<float>(static_cast<int32_t>(static_cast<float>(sample) * volume));
        // The offset keeps silence at the centre: at volume 0.5 a 128 gives 64 + 64 = 128, and a
        // 200 gives 100 + 64 = 164.
        sample = static_cast<uint8_t>(std::clamp<int32_t>(static_cast<int32_t>(scaled + (1.0f - volume) * 128.0f), 0, 255));
    }
}

void MixChannels(std::span<int16_t> block)
{
    for (size_t i = 0; i + 1 < block.size(); i += 2) {
        // Needs no clip, as the halves of two 16-bit values cannot add up to more than the range.
        const auto mixed = static_cast<int16_t>(static_cast<float>(block[i]) * 0.5f + static_cast<float>(block[i + 1]) * 0.5f);
        block[i] = block[i + 1] = mixed;
    }
}

void SplitChannels(std::span<const int16_t> block, std::span<int16_t> left, std::span<int16_t> right)
{
    for (size_t frame = 0; 2 * frame + 1 < block.size(); ++frame) {
        left[frame] = block[2 * frame];
        right[frame] = block[2 * frame + 1];
    }
}

size_t Decimate(std::span<const int16_t> source, int channels, int divisor, std::span<int16_t> out)
{
    const auto width = static_cast<size_t>(channels);
    const auto step = static_cast<size_t>(divisor);
    // Frames that do not fill a group are dropped: 10 stereo samples at divisor 2 are 5 frames, so
    // 2 are written and 4 returned. Neither channels nor divisor may be 0.
    const size_t frames = source.size() / width / step;
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < width; ++channel) {
            int32_t sum = 0;
            for (size_t k = 0; k < step; ++k)
                sum += source[(frame * step + k) * width + channel];
            out[frame * width + channel] = static_cast<int16_t>(sum / divisor);
        }
    }
    return frames * width;
}

} // namespace audio
