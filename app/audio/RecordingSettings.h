#pragma once

#include "app/core/RegistryHelper.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace audio {

// One receiver's recording: its file and its settings.
struct recording_setting_tag {
    std::string FileName;  // the file being recorded, without folder
    int32_t RateIndex = 0; // 0 = 44.1 kHz, 1 = 22.05 kHz, 2 = 11.025 kHz
    uint8_t RecRemote = 0; // record only while the squelch is open
    uint8_t Recording = 0;
    uint8_t Paused = 0;
};

// The recording settings and the running state. With the stereo option
// every operation that names SUB acts on MAIN's entry.
struct recording_tag {
    uint8_t Stereo = 0;
    std::string Folder;
    std::array<recording_setting_tag, 2> Setting;
};

extern recording_tag Recording;

// The receiver whose entry an operation on rx uses.
int RecordingEntry(int rx);
// 1, 2 or 4 for the rate indices 0, 1 and 2.
int RateDivisor(int32_t rateIndex);

// The recording window's stored layout and the recording settings.
struct RecordingWindowLayout {
    int32_t top = core::NeverPlacedPosition;
    int32_t left = core::NeverPlacedPosition;
    bool settingsShown = false;
};

// Reads the settings into Recording (running state cleared) and the window
// layout. The default folder is the data folder's "rec", created when
// missing; a folder a version before 2.10 kept under the program's folder is
// forgotten.
RecordingWindowLayout LoadRecordingSettings(const core::RegistryHelper& registry, const std::filesystem::path& dataFolder);
// Writes them back; the stereo option and SUB's settings only on the
// dual-receiver model.
void SaveRecordingSettings(const core::RegistryHelper& registry, const RecordingWindowLayout& layout, bool dualModel);
// The default recording folder: the data folder's "rec"; empty without one.
std::string DefaultRecordingFolder(const std::filesystem::path& dataFolder);

} // namespace audio
