#pragma once

#include "app/audio/WavFile.h"
#include "platform/AtomicFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audio_testing {

// count samples counting up from start (wrapping within 16 bits), so that
// every block of a test is told apart by its samples.
inline std::vector<int16_t> Ramp(size_t count, int start)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>((start + static_cast<int>(i)) % 30000);
    return samples;
}

// Stereo frames interleaved from two channels.
inline std::vector<int16_t> Interleave(const std::vector<int16_t>& left, const std::vector<int16_t>& right)
{
    std::vector<int16_t> frames;
    for (size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    return frames;
}

inline std::string Bytes(const std::vector<int16_t>& samples)
{
    std::string bytes;
    for (const int16_t sample : samples) {
        bytes.push_back(static_cast<char>(static_cast<uint16_t>(sample) & 0xFF));
        bytes.push_back(static_cast<char>(static_cast<uint16_t>(sample) >> 8));
    }
    return bytes;
}

// The whole WAV file a recording of these samples must give.
inline std::string WavBytes(const audio::WaveFormat& format, const std::vector<int16_t>& samples)
{
    return audio::WavFile::Header(format, static_cast<uint32_t>(samples.size() * 2)) + Bytes(samples);
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    return platform::ReadWholeFile(path).value_or("(missing)");
}

inline std::vector<int16_t> Sine(double frequency, int rate, size_t count, double amplitude)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * frequency * static_cast<double>(i) / rate)));
    return samples;
}

} // namespace audio_testing
