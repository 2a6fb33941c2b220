/*
 * Holds the global recording state and moves its lasting part to and from the registry. Loading
 * resets the state, reads the settings and settles the folder: an outdated one is dropped, then an
 * empty one becomes the default. Saving writes the same keys back, limited to what the receiver
 * model has. The window layout travels separately, as a return value and a parameter.
 */
#include "app/audio/RecordingSettings.h"

#include "app/core/DataFolder.h"

#include <string_view>

namespace audio {

// Shared by the settings functions here and RecordingControl, with no lock of its own.
recording_tag Recording;

namespace {

using core::SettingsKey;

constexpr platform::Hive kUser = platform::Hive::CurrentUser;
constexpr std::string_view kDisplayKey = "\\Display\\recording";
constexpr std::string_view kSettingKey = "\\Setting\\recording";
constexpr std::array<std::string_view, 2> kReceiverKeys = {"\\Setting\\recording\\setting",
                                                           "\\Setting\\recording\\setting2"};
constexpr std::string_view kAppKey = "\\App";
// Versions before this kept the recording folder under the program's folder.
constexpr std::string_view kFirstVersionOutsideProgramFolder = "2.10-000";
constexpr int kFirstOsClassWithoutProgramFolderWrites = 3;

bool IsOldProgramFolderRecording(const core::RegistryHelper& registry, const std::string& folder)
{
    const std::string version = registry.RegReadString(kUser, SettingsKey(kAppKey), "ver1");
    // The version is compared as text, so "2.09-003" sorts before "2.10-000"; a missing version
    // counts as old too.
    return !folder.empty() && core::GetOsVersionClass() >= kFirstOsClassWithoutProgramFolderWrites &&
           (version.empty() || version < kFirstVersionOutsideProgramFolder) && core::IsInProgramFiles(folder);
}

} // namespace

int RecordingEntry(int rx)
{
    return Recording.Stereo ? 0 : rx;
}

int RateDivisor(int32_t rateIndex)
{
    // Index 2 gives 1 << 2 = 4, and 44100 / 4 = 11025 Hz.
    return 1 << rateIndex;
}

std::string DefaultRecordingFolder(const std::filesystem::path& dataFolder)
{
    return dataFolder.empty() ? std::string() : (dataFolder / "rec").string();
}

RecordingWindowLayout LoadRecordingSettings(const core::RegistryHelper& registry, const std::filesystem::path& dataFolder)
{
    RecordingWindowLayout layout;
    layout.top = registry.RegReadPosition(kUser, SettingsKey(kDisplayKey), "Top");
    layout.left = registry.RegReadPosition(kUser, SettingsKey(kDisplayKey), "Left");
    layout.settingsShown = registry.RegReadIntRange(kUser, SettingsKey(kDisplayKey), "Set", 0, 1, 0) != 0;
    // Also clears the running flags and file names, so settings must not be loaded during a
    // recording: StopRecording would then find nothing to stop and leave the engine's file open.
    Recording = recording_tag();
    Recording.Stereo = static_cast<uint8_t>(registry.RegReadIntRange(kUser, SettingsKey(kSettingKey), "Stereo", 0, 1, 0));
    Recording.Folder = registry.RegReadString(kUser, SettingsKey(kSettingKey), "Folder");
    // Must come before the default is filled in below, which replaces only an empty folder.
    if (IsOldProgramFolderRecording(registry, Recording.Folder))
        Recording.Folder.clear();
    const std::string defaultFolder = DefaultRecordingFolder(dataFolder);
    if (!defaultFolder.empty()) {
        std::error_code ignored;
        // A failure is not reported here; CheckFolder tells the user when a recording is started
        // without its folder.
        std::filesystem::create_directories(defaultFolder, ignored);
    }
    if (Recording.Folder.empty())
        Recording.Folder = defaultFolder;
    for (size_t rx = 0; rx < kReceiverKeys.size(); ++rx) {
        recording_setting_tag& setting = Recording.Setting[rx];
        setting.RecRemote = static_cast<uint8_t>(registry.RegReadIntRange(kUser, SettingsKey(kReceiverKeys[rx]), "Remote", 0, 1, 0));
        setting.RateIndex = static_cast<int32_t>(registry.RegReadIntRange(kUser, SettingsKey(kReceiverKeys[rx]), "Rate", 0, 2, 0));
    }
    return layout;
}

void SaveRecordingSettings(const core::RegistryHelper& registry, const RecordingWindowLayout& layout, bool dualModel)
{
    // A negative coordinate, as on a screen left of the main one, is stored as its 32-bit pattern:
    // -8 becomes 4294967288.
    registry.RegWriteInt(kUser, SettingsKey(kDisplayKey), "Top", static_cast<uint32_t>(layout.top));
    registry.RegWriteInt(kUser, SettingsKey(kDisplayKey), "Left", static_cast<uint32_t>(layout.left));
    registry.RegWriteInt(kUser, SettingsKey(kDisplayKey), "Set", layout.settingsShown ? 1 : 0);
    // On a single-receiver model the stored stereo option and SUB's values stay untouched.
    if (dualModel)
        registry.RegWriteInt(kUser, SettingsKey(kSettingKey), "Stereo", Recording.Stereo);
    registry.RegWriteString(kUser, SettingsKey(kSettingKey), "Folder", Recording.Folder);
    const size_t receivers = dualModel ? 2 : 1;
    for (size_t rx = 0; rx < receivers; ++rx) {
        const recording_setting_tag& setting = Recording.Setting[rx];
        registry.RegWriteInt(kUser, SettingsKey(kReceiverKeys[rx]), "Remote", setting.RecRemote);
        registry.RegWriteInt(kUser, SettingsKey(kReceiverKeys[rx]), "Rate", static_cast<uint32_t>(setting.RateIndex));
    }
}

} // namespace audio
