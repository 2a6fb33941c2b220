#include "app/audio/WaveFormat.h"

namespace audio {

uint32_t BlockBytes(int channels, int rate)
{
    const uint32_t bytes = static_cast<uint32_t>(channels * rate * 2 / 20);
    return (bytes + 15) / 16 * 16;
}

} // namespace audio
