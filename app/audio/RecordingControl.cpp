/*
 * Drives the recording engine from the window's commands and a periodic timer, and keeps the
 * global Recording in step with it. A start checks the input and the folder, picks a file name,
 * opens the file in the engine and only then marks the entry as recording. The timer goes the
 * other way: it passes the squelch state in, collects capture, write and split reports, and stops
 * the recordings they end. After a change the window is told through the changed callback and
 * reads States and TimeText again.
 */
#include "app/audio/RecordingControl.h"

#include "app/audio/RecordingNames.h"
#include "app/core/ReentryGuard.h"

#include <cstdio>

namespace audio {
namespace {

constexpr int kReceivers = 2;

void ShowError(core::Prompts& prompts, const std::string& text)
{
    prompts.Show(text, core::PromptIcon::Error, core::PromptButtons::Ok);
}

} // namespace

RecordingControl::RecordingControl(Services services) : services_(std::move(services)) {}

std::string RecordingControl::NotEnoughDisk(const std::string& name)
{
    return "Not enough disk to save the file '" + name + "'.";
}

// Without a data folder a relative setting stays relative to the process's working directory.
std::filesystem::path RecordingControl::RecordingFolder() const
{
    const std::filesystem::path folder(Recording.Folder);
    return folder.is_absolute() || services_.dataFolder.empty() ? folder : services_.dataFolder / folder;
}

void RecordingControl::Changed()
{
    if (changed)
        changed();
}

void RecordingControl::StartRecording(int rx, bool notify)
{
    const int r = RecordingEntry(rx);
    // An entry that is already recording is left alone, and the start sound plays only once the
    // file is open.
    if (!Recording.Setting[static_cast<size_t>(r)].Recording && OpenNextFile(r) && notify)
        services_.playSound(kStartSound);
    Changed();
}

bool RecordingControl::CheckInput()
{
    if (services_.engine.IsInputOpen())
        return true;
    const std::string& reason = services_.engine.ErrorText();
    ShowError(services_.prompts, kDeviceError + (reason.empty() ? std::string(kInputClosed) : reason));
    return false;
}

bool RecordingControl::CheckFolder()
{
    std::error_code ignored;
    if (std::filesystem::is_directory(RecordingFolder(), ignored))
        return true;
    ShowError(services_.prompts, kFolderMissing);
    return false;
}

NextRecordingFile RecordingControl::NextFileIn(const std::filesystem::path& folder) const
{
    // Holds its own copies of the folder and the date function, so it stays usable after
    // OpenNextFile has returned. The date is asked for at each call: a file begun after midnight
    // gets the new day's name and numbering.
    return [folder, today = services_.today]() -> std::optional<std::filesystem::path> {
        const std::optional<std::string> name = NextRecordingFileName(folder, today());
        if (!name)
            return std::nullopt;
        return folder / *name;
    };
}

bool RecordingControl::OpenNextFile(int r)
{
    recording_setting_tag& setting = Recording.Setting[static_cast<size_t>(r)];
    // Without the capture a file would only ever hold its header.
    if (!CheckInput() || !CheckFolder())
        return false;
    const RecordingOptions options{RateDivisor(setting.RateIndex), Recording.Stereo != 0, setting.RecRemote != 0,
                                   NextFileIn(RecordingFolder())};
    // The first file is named by the same function the engine receives, so later files follow the
    // same numbering.
    const std::optional<std::filesystem::path> path = options.nextFile();
    if (!path) {
        ShowError(services_.prompts, kNoFreeName);
        return false;
    }
    const std::string name = path->filename().string();
    std::string error;
    if (!services_.engine.OpenRecordingFile(*path, r, options, error)) {
        ShowError(services_.prompts, NotEnoughDisk(name));
        return false;
    }
    // Set only once the engine has opened the file, so a failed start leaves the entry as it was.
    setting.Recording = 1;
    setting.Paused = 0;
    setting.FileName = name;
    return true;
}

void RecordingControl::StopRecording(int rx, bool notify)
{
    const int r = RecordingEntry(rx);
    recording_setting_tag& setting = Recording.Setting[static_cast<size_t>(r)];
    // A repeated stop ends here without a sound, so callers can stop both receivers even when the
    // stereo option maps both to entry 0.
    if (!setting.Recording)
        return;
    setting.Recording = 0;
    setting.Paused = 0;
    services_.engine.CloseRecordingFile(r);
    setting.FileName.clear();
    Changed();
    if (notify)
        services_.playSound(kStopSound);
}

void RecordingControl::OnRecPause(int rx)
{
    recording_setting_tag& setting = Recording.Setting[static_cast<size_t>(rx)];
    if (setting.Recording) {
        setting.Paused = !setting.Paused;
        services_.engine.SetPaused(rx, setting.Paused != 0);
    }
    Changed();
}

void RecordingControl::SettingsChanged()
{
    for (int rx = 0; rx < kReceivers; ++rx)
        services_.engine.SetRecRemote(rx, Recording.Setting[static_cast<size_t>(rx)].RecRemote != 0);
    Changed();
}

void RecordingControl::ReportEngine(int rx)
{
    recording_setting_tag& setting = Recording.Setting[static_cast<size_t>(rx)];
    if (services_.engine.TakeWriteError(rx)) {
        // Copied first, because StopRecording clears FileName and the message still needs it.
        const std::string name = setting.FileName;
        StopRecording(rx, false);
        ShowError(services_.prompts, NotEnoughDisk(name));
    }
    if (const std::optional<RecordingSplit> split = services_.engine.TakeSplit(rx)) {
        if (split->opened) {
            setting.FileName = split->fileName;
        } else {
            // A split that opened no file ends the recording; an empty name is reported as no free
            // number, any other as a full disk.
            StopRecording(rx, false);
            ShowError(services_.prompts, split->fileName.empty() ? kNoFreeName : NotEnoughDisk(split->fileName));
        }
    }
}

void RecordingControl::tmRecTimer()
{
    const core::ReentryGuard guard(inTimer_);
    if (!guard.Entered())
        return;
    services_.engine.SetMainSquelchHeld(services_.mainSquelchHeld());
    const bool recording = Recording.Setting[0].Recording || Recording.Setting[1].Recording;
    if (services_.engine.HasCaptureError() && recording) {
        for (int rx = 0; rx < kReceivers; ++rx)
            StopRecording(rx, false);
        // Told once per loss: the flag stays set until the engine has no capture error, after
        // which a new loss is told again.
        if (!captureLostTold_)
            ShowError(services_.prompts, kCaptureLost);
        captureLostTold_ = true;
    }
    if (!services_.engine.HasCaptureError())
        captureLostTold_ = false;
    for (int rx = 0; rx < kReceivers; ++rx)
        ReportEngine(rx);
    Changed();
}

// Hours are not wrapped into days. 3725400 ms gives 1 h, 62 % 60 = 2 min, 3725 % 60 = 5 s and 400
// / 100 = 4 tenths: "01 : 02 : 05.4".
std::string RecordingControl::FormatElapsed(uint32_t ms)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02u : %02u : %02u.%1u", ms / 3600000u, ms / 60000u % 60u, ms / 1000u % 60u,
                  ms % 1000u / 100u);
    return text;
}

std::string RecordingControl::TimeText(int rx) const
{
    return FormatElapsed(services_.engine.RecordedMs(rx));
}

RecordingControlStates RecordingControl::States() const
{
    RecordingControlStates states;
    const recording_setting_tag& main = Recording.Setting[0];
    const recording_setting_tag& sub = Recording.Setting[1];
    // Locked while either receiver records: RecordingEntry depends on this option, so changing it
    // midway could make a stop act on the wrong entry.
    states.stereo = !main.Recording && !sub.Recording;
    states.mainRate = !main.Recording;
    // With the stereo option MAIN's entry serves both channels, which leaves SUB nothing of its
    // own to control.
    states.subKeys = services_.subInUse() && !Recording.Stereo;
    states.subRate = states.subKeys && !sub.Recording;
    for (size_t rx = 0; rx < 2; ++rx) {
        states.recordDown[rx] = Recording.Setting[rx].Recording != 0;
        states.pauseDown[rx] = Recording.Setting[rx].Recording && Recording.Setting[rx].Paused;
    }
    return states;
}

} // namespace audio
