#pragma once

#include "app/audio/WaveFormat.h"

#include <cstdint>
#include <filesystem>
#include <istream>

namespace audio {

// The format tag of PCM samples in a WAV file's "fmt " chunk.
inline constexpr uint16_t kWavPcmTag = 1;

// What a play of a WAV file came to; the values are the player's status.
enum VoiceStatus : uint8_t {
    VoiceIdle = 0,
    VoiceRequested = 1,
    VoicePlaying = 2,
    VoiceStopRequested = 3,
    VoiceNoFile = 4,     // missing or unreadable
    VoiceNotWave = 5,    // not a RIFF file of form "WAVE"
    VoiceBadFormat = 6,  // no usable PCM "fmt " chunk, or no "data" chunk
    VoiceNoDevice = 7,   // the output could not be opened
};

// Where a WAV file's samples are and what they are.
struct WavHeader {
    WaveFormat format;
    uint64_t dataOffset = 0;
    uint32_t dataBytes = 0;
};

// Reads the chunks of a WAV file of fileSize bytes up to its "data" chunk.
// Only PCM with 8 or 16 bits, 1 or 2 channels and a rate of 8000 to
// 192000 Hz is accepted (VoiceBadFormat otherwise); the data size is cut to
// what the file holds. VoiceIdle when the file can be played.
VoiceStatus ReadWavHeader(std::istream& file, uint64_t fileSize, WavHeader& header);

// The playing time of a WAV file in milliseconds; 0 when it cannot be played.
uint32_t WavLengthMs(const std::filesystem::path& path);

} // namespace audio
