#pragma once

#include "app/settings/ShortcutTables.h"

#include <cstdint>

namespace settings {

class ShortcutList;

// The receivers of the shortcut actions that are not key codes: the control
// bar, the recording engine and the panels' steppers. The defaults do
// nothing, except the steppers, which inject the stepper's key code through
// the key layer, as a panel's stepper does for a shortcut (no auto-repeat,
// no limit check); the panels install their own steppers once they exist.
class ShortcutTargets {
public:
    virtual ~ShortcutTargets() = default;
    virtual void CloseControlBar() {}
    virtual void FocusControlBar() {}
    virtual void StartRecording(int /*rx*/) {}
    virtual void StopRecording(int /*rx*/) {}
    // effect is one of the stepper effects (TuningDial ... ScanDelay).
    virtual void Step(ShortcutEffect effect, int rx, bool up, uint16_t code);
};

ShortcutTargets& Targets();
// nullptr restores the defaults.
void InstallShortcutTargets(ShortcutTargets* targets);

// The model and options in force, for the editor and the sort.
ShortcutModel CurrentShortcutModel();

// A key pressed in the control bar or a panel, with the shift state's low
// byte: Esc runs the panels' Esc code, any other key the first enabled
// binding with this key and exactly these modifiers.
void DispatchShortcutKey(const ShortcutList& list, uint16_t key, uint8_t modifiers);

// Carries out one action for the operated receiver; an action whose
// condition is not met does nothing.
void ExecuteShortcutAction(int32_t category, int32_t action);

} // namespace settings
