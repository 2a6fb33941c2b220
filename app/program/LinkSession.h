#pragma once

#include "portsearch/PortRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace core {
class RegistryHelper;
}

namespace program {

// The control bar's hold on the link: the stored port choice, the port and
// audio device the last power-on chose, and what it found out. Power-on,
// the watchdog and the port dialog share it.
struct LinkSession {
    static constexpr size_t kUsbIdLength = 63;
    static constexpr size_t kComLength = 63;
    static constexpr size_t kAudioLength = 31;
    static constexpr int kPortRecordCount = 16;

    // Stored: the receiver the automatic search chose, the manually chosen
    // COM port ("COM5") and wave-input device by name, and the sampling
    // rate (0, 1, 2: 44100, 22050, 11025 Hz) for the manual choice.
    std::string usbid;
    std::string Com;
    std::string Audio;
    int32_t SamplingRate = 0;

    int32_t ComPort = 0;             // COM number of the link; 0 none
    int32_t WaveInDevice = -1;       // the receiver's audio input; -1 none
    int32_t ManualWaveInDevice = -1; // the input named by Audio
    uint8_t UnknownCpu = 0;          // the last power-on read an unknown CPU identity
    std::array<PortRecord, kPortRecordCount> PortRecordTable{};
    int32_t PortRecordCount = 0;     // the records the last port search wrote there

    // The text cut to a field of length characters.
    static std::string Cut(std::string text, size_t length);

    // Reads the stored choice; texts are cut to their fields.
    void LoadPortSettings(const core::RegistryHelper& registry);
    void SavePortSettings(const core::RegistryHelper& registry) const;
};

} // namespace program
