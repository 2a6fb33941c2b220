#pragma once

#include "app/audio/RecordingControl.h"
#include "app/audio/gui/TFormRecording.h"
#include "app/core/RegistryHelper.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/settings/gui/ControlBarShortcutTargets.h"

#include <filesystem>

namespace program {

class TForm1;

// The recording window over the control bar's audio engine, registered with
// its window management while it lives, so that the Recording key shows and
// hides it. Its settings are read when it is made and written when it goes;
// a recording still running then is finished first.
class RecordingWindow {
public:
    RecordingWindow(TForm1& controlBar, core::Prompts& prompts, const std::filesystem::path& dataFolder);
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    bool IsRecording(int rx) const { return control_.IsRecording(rx); }
    // notify: with the start or stop sound.
    void StartRecording(int rx, bool notify);
    void StopRecording(int rx, bool notify);
    // One step of the recording clock.
    void tmRecTimer();
    void UpdateControls();
    // The shortcut actions' start and stop, with their sounds.
    settings::ShortcutRecording ShortcutActions();

    audio::TFormRecording& Form() { return form_; }

private:
    core::RegistryHelper registry_;
    audio::RecordingWindowLayout layout_;
    audio::RecordingControl control_;
    audio::TFormRecording form_;
    QtManagedWindow window_;
    ScopedRegistration registered_;
};

} // namespace program
