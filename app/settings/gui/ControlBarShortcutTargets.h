#pragma once

#include "app/settings/ShortcutDispatch.h"

class QWidget;

namespace settings {

// The control bar as the shortcut actions reach it, installed while it
// lives: Quit closes the bar, which ends the program, and Alt+F4 bound to
// Quit only gives it the focus.
class ControlBarShortcutTargets final : public ShortcutTargets {
public:
    explicit ControlBarShortcutTargets(QWidget& controlBar);
    ~ControlBarShortcutTargets() override;

    void CloseControlBar() override;
    void FocusControlBar() override;

private:
    QWidget& controlBar_;
};

} // namespace settings
