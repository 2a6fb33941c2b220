#pragma once

#include "app/audio/WaveFormat.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace audio {

// A WAV recording being written: the RIFF header with its "fmt " and "data"
// chunks, then the samples. The two sizes in the header are brought up to
// date after every block, so that the file on disk is a whole WAV file at
// any moment, also when the program or the machine stops mid-recording.
// A write that fails (disk full, folder gone) leaves the file at its last
// whole block.
class WavFile {
public:
    static constexpr uint32_t kHeaderBytes = 44;

    WavFile() = default;
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    // Creates the file (never over an existing one) and writes its header.
    bool Create(const std::filesystem::path& path, const WaveFormat& format, std::string& error);
    // Appends samples and updates the sizes; false when the file could not
    // take them all (the file then ends at its last whole block).
    bool Append(std::span<const uint8_t> bytes);
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    uint32_t DataBytes() const { return dataBytes_; }

    // The 44 header bytes of a file with that many data bytes.
    static std::string Header(const WaveFormat& format, uint32_t dataBytes);

private:
    bool WriteSizes();

    int fd_ = -1;
    WaveFormat format_;
    uint32_t dataBytes_ = 0;
};

} // namespace audio
