/*
 * Turns a key press into an action in two steps: the key is matched to an enabled binding, then
 * the binding's category and action are looked up in the action table and carried out by effect.
 * An effect ends as a panel key code, a change of watch mode or a call to the installed targets.
 * Built-in targets stand in until others are installed, so there is an object to call from the
 * start.
 */
#include "app/settings/ShortcutDispatch.h"

#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/WatchModes.h"
#include "app/settings/ShortcutList.h"

namespace settings {
namespace {

ShortcutTargets DefaultTargets;
// Does not own the object: whoever installs targets must install nullptr or others before
// destroying them.
ShortcutTargets* InstalledTargets = &DefaultTargets;

bool IsDualModel()
{
    return core::Common.mtype != core::ModelSingle;
}

void Inject(uint16_t code)
{
    panels::InjectPanelKey(code, panels::ButtonLeft);
}

} // namespace

void ShortcutTargets::Step(ShortcutEffect, int, bool, uint16_t code)
{
    // The receiver and direction can be ignored here because the code was already picked from the
    // action's own table entry for the operated receiver.
    Inject(code);
}

ShortcutTargets& Targets()
{
    return *InstalledTargets;
}

void InstallShortcutTargets(ShortcutTargets* targets)
{
    InstalledTargets = targets ? targets : &DefaultTargets;
}

ShortcutModel CurrentShortcutModel()
{
    return {IsDualModel(), rxlogic::IsDvOptionOn(), rxlogic::IsP25OptionOn()};
}

void DispatchShortcutKey(const ShortcutList& list, uint16_t key, uint8_t modifiers)
{
    // Checked before the list, so a binding on Esc never takes effect, whatever modifiers are
    // held.
    if (key == VkEscape) {
        Inject(panels::KeyEsc);
        return;
    }
    const int found = list.FindEnabled(key, modifiers);
    if (found < 0)
        return;
    const SHORTCUT& binding = list.Bindings()[static_cast<size_t>(found)];
    // Quit bound to F4 with Alt moves the focus to the control bar instead of closing it. Quit on
    // another key goes on to the Quit effect below and closes the bar.
    if (binding.key == VkF4 && (binding.modifiers & ModAlt) && binding.category == CategoryGeneral &&
        binding.action == GeneralQuit) {
        Targets().FocusControlBar();
        return;
    }
    ExecuteShortcutAction(binding.category, binding.action);
}

void ExecuteShortcutAction(int32_t category, int32_t action)
{
    const ShortcutAction* entry = FindShortcutAction(category, action);
    if (!entry)
        return;
    const int rx = rxlogic::OperatedReceiver();
    // The receiver is read once, so the code and the calls below refer to the same one.
    const uint16_t code = rx == core::RxMain ? entry->mainCode : entry->subCode;
    switch (entry->effect) {
    case ShortcutEffect::Key:
        Inject(code);
        break;
    case ShortcutEffect::DvKey:
        if (IsDualModel() && rxlogic::IsDvOptionOn())
            Inject(code);
        break;
    case ShortcutEffect::P25Key:
        if (IsDualModel() && rxlogic::IsP25OptionOn())
            Inject(code);
        break;
    case ShortcutEffect::MainSubChange:
        // Injects the key of the receiver not operated now, so with MAIN operated it selects SUB.
        if (core::Common.Dual == 1)
            Inject(rx == core::RxMain ? panels::KeyLcdSub : panels::KeyLcdMain);
        break;
    case ShortcutEffect::Quit:
        Targets().CloseControlBar();
        break;
    case ShortcutEffect::SingleWatch:
        // Works as a toggle: a nonzero Dual asks for single watch, and zero asks to leave it.
        if (IsDualModel())
            rxlogic::SetSingleWatch(core::Common.Dual != 0);
        break;
    case ShortcutEffect::Diversity:
        if (IsDualModel())
            rxlogic::SetDiversity(!rxlogic::IsDiversityActive());
        break;
    case ShortcutEffect::RecordingStart:
        // Both recording actions do nothing while USB audio is disabled.
        if (core::Common.UsbAudEna != 0)
            Targets().StartRecording(rx);
        break;
    case ShortcutEffect::RecordingStop:
        if (core::Common.UsbAudEna != 0)
            Targets().StopRecording(rx);
        break;
    case ShortcutEffect::TuningDial:
    case ShortcutEffect::AfGain:
    case ShortcutEffect::Sql:
    case ShortcutEffect::IfShift:
    case ShortcutEffect::ScanSpeed:
    case ShortcutEffect::ScanDelay:
        // Both the direction and the code are passed on, so installed steppers can move their own
        // control while the defaults inject the code.
        Targets().Step(entry->effect, rx, entry->up, code);
        break;
    }
}

} // namespace settings
