/*
 * Computes audio block sizes from a format's byte rate.
 */
#include "app/audio/WaveFormat.h"

namespace audio {

namespace {

constexpr uint32_t kCaptureBlocksPerSecond = 20;

} // namespace

uint32_t BlockBytes(const WaveFormat& format, uint32_t blocksPerSecond)
{
    const uint32_t bytes = format.AverageBytesPerSecond() / blocksPerSecond;
    // 16-bit mono at 44100 Hz and 20 blocks per second: 4410 becomes 4416.
    return (bytes + 15) / 16 * 16;
}

uint32_t BlockBytes(int channels, int rate)
{
    return BlockBytes({static_cast<uint16_t>(channels), static_cast<uint32_t>(rate), 16}, kCaptureBlocksPerSecond);
}

} // namespace audio
