#pragma once

#include "app/settings/ShortcutDispatch.h"

#include <functional>

class QWidget;

namespace settings {

// The recording window's start and stop of a receiver's recording.
struct ShortcutRecording {
    std::function<void(int rx)> start = [](int) {};
    std::function<void(int rx)> stop = [](int) {};
};

// The control bar as the shortcut actions reach it, installed while it
// lives: Quit closes the bar, which ends the program, and Alt+F4 bound to
// Quit only gives it the focus. The recording actions start and stop the
// receiver's recording with their sounds.
class ControlBarShortcutTargets final : public ShortcutTargets {
public:
    explicit ControlBarShortcutTargets(QWidget& controlBar, ShortcutRecording recording = {});
    ~ControlBarShortcutTargets() override;

    void CloseControlBar() override;
    void FocusControlBar() override;
    void StartRecording(int rx) override;
    void StopRecording(int rx) override;

private:
    QWidget& controlBar_;
    ShortcutRecording recording_;
};

} // namespace settings
