#include "app/audio/WavHeader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// A WAV file's header, read as the WAV player reads the user's pocket-beep
// file: an accepted file must name data that lies inside the file, in a
// format the player can stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    audio::WavHeader header;
    if (audio::ReadWavHeader(file, size, header) != audio::VoiceIdle)
        return 0;
    const audio::WaveFormat& format = header.format;
    const bool inside = header.dataOffset + header.dataBytes <= size;
    const bool playable = (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
                          format.rate >= 8000 && format.rate <= 192000;
    if (!inside || !playable)
        __builtin_trap();
    return 0;
}
