/*
 * Walks the chunks of a WAV stream up to the sample data and derives a playing time from what it
 * finds. ReadWavHeader checks the 12-byte RIFF start, then goes from chunk to chunk by absolute
 * position; ReadFormat fills in the format, and the "data" chunk ends the walk. WavLengthMs runs
 * the same walk on a file and divides the data bytes by the byte rate.
 */
#include "app/audio/WavHeader.h"

#include <array>
#include <fstream>
#include <string_view>

namespace audio {
namespace {

constexpr uint32_t kPcmFormatBytes = 16;
constexpr uint32_t kLowestRate = 8000;
constexpr uint32_t kHighestRate = 192000;

// Little-endian, so the last byte is taken first: 0x44 0xAC with count 2 gives 0xAC44, 44100.
uint32_t Le(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool Read(std::istream& file, uint8_t* bytes, size_t count)
{
    file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    return static_cast<size_t>(file.gcount()) == count;
}

bool Is(const uint8_t* bytes, std::string_view id)
{
    return std::string_view(reinterpret_cast<const char*>(bytes), 4) == id;
}

bool Usable(const WaveFormat& format)
{
    // The limits also keep the divisor in WavLengthMs above zero.
    return (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
           format.rate >= kLowestRate && format.rate <= kHighestRate;
}

VoiceStatus ReadFormat(std::istream& file, uint32_t size, WaveFormat& format)
{
    std::array<uint8_t, kPcmFormatBytes> bytes{};
    if (size < kPcmFormatBytes || !Read(file, bytes.data(), bytes.size()) || Le(&bytes[0], 2) != kWavPcmTag)
        return VoiceBadFormat;
    format.channels = static_cast<uint16_t>(Le(&bytes[2], 2));
    format.rate = Le(&bytes[4], 4);
    format.bits = static_cast<uint16_t>(Le(&bytes[14], 2));
    return Usable(format) ? VoiceIdle : VoiceBadFormat;
}

} // namespace

VoiceStatus ReadWavHeader(std::istream& file, uint64_t fileSize, WavHeader& header)
{
    std::array<uint8_t, 12> riff{};
    if (!Read(file, riff.data(), riff.size()) || !Is(&riff[0], "RIFF") || !Is(&riff[8], "WAVE"))
        return VoiceNotWave;
    bool formatRead = false;
    uint64_t position = riff.size();
    std::array<uint8_t, 8> chunk{};
    // Seeking from the start each time makes it irrelevant how much of a chunk ReadFormat
    // consumed.
    while (file.seekg(static_cast<std::streamoff>(position)) && Read(file, chunk.data(), chunk.size())) {
        const uint32_t size = Le(&chunk[4], 4);
        position += chunk.size();
        if (Is(&chunk[0], "fmt ")) {
            if (ReadFormat(file, size, header.format) != VoiceIdle)
                return VoiceBadFormat;
            formatRead = true;
        } else if (Is(&chunk[0], "data")) {
            // Rejecting a position past the end keeps fileSize - position below from wrapping
            // around.
            if (!formatRead || position > fileSize)
                return VoiceBadFormat;
            header.dataOffset = position;
            header.dataBytes = static_cast<uint32_t>(std::min<uint64_t>(size, fileSize - position));
            return VoiceIdle;
        }
        // Chunks are padded to an even length: a size of 5 advances by 6.
        position += size + (size & 1u);
    }
    return VoiceBadFormat;
}

} // namespace audio

namespace audio {

uint32_t WavLengthMs(const std::filesystem::path& path)
{
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    WavHeader header;
    if (error || !file || ReadWavHeader(file, size, header) != VoiceIdle)
        return 0;
    // Multiplied in 64 bits, as 32 would overflow beyond about 4.29 MB of data.
    return static_cast<uint32_t>(uint64_t{header.dataBytes} * 1000 / header.format.AverageBytesPerSecond());
}

} // namespace audio
