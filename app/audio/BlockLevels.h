#pragma once

#include <cstdint>
#include <span>

namespace audio {

// The level operations on a block of 16-bit samples; each keeps every sample
// inside -32768..32767 (clipping, never wrapping).

// Doubles every sample.
void DoubleLevel(std::span<int16_t> block);

// Scales every sample by a gain, the product truncated toward zero: mono
// blocks and the left samples of stereo blocks by left, right samples by right.
void ApplyGains(std::span<int16_t> block, int channels, float left, float right);

// Scales unsigned 8-bit samples around their centre 128: truncate(truncate(
// b x volume) + (1 - volume) x 128), at most 255.
void ApplyVolume8(std::span<uint8_t> block, float volume);

// Makes both channels of a stereo block their half-and-half mix.
void MixChannels(std::span<int16_t> block);

// Splits a stereo block into its left and right samples.
void SplitChannels(std::span<const int16_t> block, std::span<int16_t> left, std::span<int16_t> right);

// Each output frame is the average of divisor input frames (sum divided by
// divisor, rounding toward zero), per channel; divisor 1 copies. out holds
// source.size() / divisor samples. The count written.
size_t Decimate(std::span<const int16_t> source, int channels, int divisor, std::span<int16_t> out);

} // namespace audio
