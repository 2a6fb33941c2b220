#pragma once

#include "app/audio/RecordingSettings.h"
#include "app/audio/TWavePlayRec.h"
#include "app/core/Prompts.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace audio {

// Which of the recording window's controls are enabled and which buttons
// show down.
struct RecordingControlStates {
    bool stereo = true;       // the stereo box, the folder edit and its button
    bool mainRate = true;
    bool subKeys = false;     // SUB's record, stop and pause and its Rec Remote
    bool subRate = false;
    std::array<bool, 2> recordDown{};
    std::array<bool, 2> pauseDown{};
    bool operator==(const RecordingControlStates&) const = default;
};

// The recording window's logic: starting, pausing and stopping each
// receiver's recording into the next file of the day, the elapsed times,
// and the engine's reports (a failed write, a lost capture device, the file
// a recording went on in after its split), which it acts on in the window
// thread.
class RecordingControl {
public:
    static constexpr const char* kFolderMissing = "Recording Folder does not exist.\r\nPlease check the Folder setting.";
    static constexpr const char* kNoFreeName = "Every file number of today is taken in the Recording Folder.";
    // Before the engine's reason: why a recording does not start.
    static constexpr const char* kDeviceError = "Recording device error.\n";
    // The reason when the engine gives none (the audio was closed with the
    // link, not refused by the device).
    static constexpr const char* kInputClosed = "The receiver's audio input is not open.";
    static constexpr const char* kCaptureLost =
        "Recording device error.\nThe audio device stopped; the recording was saved.";
    static constexpr uint8_t kStartSound = 1;
    static constexpr uint8_t kStopSound = 4;

    struct Services {
        TWavePlayRec& engine;
        core::Prompts& prompts;
        std::filesystem::path dataFolder;
        // Today's date.
        std::function<std::tm()> today;
        // Plays the operation sound of a result code.
        std::function<void(uint8_t)> playSound;
        // SUB is in use (dual watch on the dual-receiver model).
        std::function<bool()> subInUse;
        // MAIN's squelch counts as closed (sweep mute, monitor scanning).
        std::function<bool()> mainSquelchHeld;
    };

    explicit RecordingControl(Services services);

    void StartRecording(int rx, bool notify);
    void StopRecording(int rx, bool notify);
    void OnRecPause(int rx);
    // The settings changed in the window: the flags the engine reads follow.
    void SettingsChanged();
    // Every 100 ms and on the heartbeat: the squelch hold goes to the
    // engine and its reports are acted on; does nothing while it runs
    // already (a message box of it is open).
    void tmRecTimer();

    bool IsRecording(int rx) const { return Recording.Setting[static_cast<size_t>(RecordingEntry(rx))].Recording != 0; }
    RecordingControlStates States() const;
    // "hh : mm : ss.t" of the receiver's recorded time.
    std::string TimeText(int rx) const;
    static std::string FormatElapsed(uint32_t ms);
    // The folder recordings go to: relative folders lie in the data folder.
    std::filesystem::path RecordingFolder() const;
    const std::filesystem::path& DataFolder() const { return services_.dataFolder; }
    // True when the recording folder exists, else false after telling the
    // user.
    bool CheckFolder();

    // Called whenever the state shown changed.
    std::function<void()> changed;

private:
    // True when the engine takes the receiver's audio, else false after
    // telling the user why it does not.
    bool CheckInput();
    // The next file of the day in the folder, on the day it is asked for.
    NextRecordingFile NextFileIn(const std::filesystem::path& folder) const;
    bool OpenNextFile(int r);
    void ReportEngine(int rx);
    void Changed();
    static std::string NotEnoughDisk(const std::string& name);

    Services services_;
    bool inTimer_ = false;
    bool captureLostTold_ = false;
};

} // namespace audio
