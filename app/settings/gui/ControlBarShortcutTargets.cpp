/*
 * Registers itself as the receiver of shortcut actions on construction and forwards each one to
 * the control bar widget or to the recording callbacks.
 */
#include "app/settings/gui/ControlBarShortcutTargets.h"

#include <QWidget>

#include <utility>

namespace settings {

ControlBarShortcutTargets::ControlBarShortcutTargets(QWidget& controlBar, ShortcutRecording recording)
    : controlBar_(controlBar)
    , recording_(std::move(recording))
{
    InstallShortcutTargets(this);
}

ControlBarShortcutTargets::~ControlBarShortcutTargets()
{
    // Cleared before the members go, so that no shortcut action is sent to a destroyed object.
    InstallShortcutTargets(nullptr);
}

void ControlBarShortcutTargets::CloseControlBar()
{
    controlBar_.close();
}

void ControlBarShortcutTargets::FocusControlBar()
{
    controlBar_.activateWindow();
    controlBar_.setFocus();
}

void ControlBarShortcutTargets::StartRecording(int rx)
{
    recording_.start(rx);
}

void ControlBarShortcutTargets::StopRecording(int rx)
{
    recording_.stop(rx);
}

} // namespace settings
