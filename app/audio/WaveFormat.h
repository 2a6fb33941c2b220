#pragma once

#include <cstdint>

namespace audio {

// A PCM wave format: format tag 1, the channels, the rate, 16 (or 8) bits.
struct WaveFormat {
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;

    uint16_t BlockAlign() const { return static_cast<uint16_t>(bits * channels / 8); }
    uint32_t AverageBytesPerSecond() const { return BlockAlign() * rate; }
    bool operator==(const WaveFormat&) const = default;
};

// The bytes of one block of 1/blocksPerSecond s in the format: bytes per
// second / blocksPerSecond, rounded up to a multiple of 16.
uint32_t BlockBytes(const WaveFormat& format, uint32_t blocksPerSecond);
// The bytes of one 50-ms block of 16-bit samples.
uint32_t BlockBytes(int channels, int rate);

} // namespace audio
