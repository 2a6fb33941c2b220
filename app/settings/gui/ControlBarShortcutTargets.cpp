#include "app/settings/gui/ControlBarShortcutTargets.h"

#include <QWidget>

namespace settings {

ControlBarShortcutTargets::ControlBarShortcutTargets(QWidget& controlBar)
    : controlBar_(controlBar)
{
    InstallShortcutTargets(this);
}

ControlBarShortcutTargets::~ControlBarShortcutTargets()
{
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

} // namespace settings
