/*
 * Translates the compact panel's keys, knobs and menus into the calls the component panels use.
 * Keys go to the tuner's handlers except the two step fields, which go to the panel key layer. The
 * menu states are built afresh from the receiver's state at each call, and a picked item returns
 * as an injected key with its number in KeyLayer.menuParameter.
 */
#include "app/rxpanel/CompactKeys.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Sys.h"
#include "app/mode/ModeKnobs.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/tuner/TunerKeys.h"

namespace rxpanel {

namespace {

bool IsStepField(uint16_t code)
{
    return code == panels::KeyMainTsUp || code == panels::KeySubTsUp;
}

void StepCompactKnob(int rx, bool sql, bool up, mode::KnobSource source, bool held)
{
    if (sql)
        mode::StepSql(rx, up, source, held);
    else
        mode::StepAfGain(rx, up, source, held);
}

const core::sys_s& SysOf(int rx)
{
    // Any index other than 0 reads the SUB receiver.
    return core::Sys[rx == 0 ? 0 : 1];
}

} // namespace

void CompactKeyDown(uint16_t code, uint8_t button)
{
    if (!IsStepField(code)) {
        tuner::TunerKeyDown(code, button);
        return;
    }
    // Left and right are both passed on as the right button, so either one opens the step menu.
    // CompactKeyUp maps them the same way, so that press and release match.
    if (button != panels::ButtonMiddle)
        panels::PanelKeyDown(code, panels::ButtonRight);
}

void CompactKeyUp(uint16_t code, uint8_t button)
{
    if (!IsStepField(code)) {
        tuner::TunerKeyUp(code, button);
        return;
    }
    if (button != panels::ButtonMiddle)
        panels::PanelKeyUp(code, panels::ButtonRight);
}

void PressCompactKnob(int rx, bool sql, bool up)
{
    StepCompactKnob(rx, sql, up, mode::KnobSource::Click, true);
    core::SetRefreshFlag();
}

void WheelCompactKnob(int rx, bool sql, bool up)
{
    // Unlike a press, the wheel is not held for auto-repeat and sets no refresh flag here.
    StepCompactKnob(rx, sql, up, mode::KnobSource::Wheel, false);
}

ModeMenuState ModeMenuOf(int rx)
{
    ModeMenuState menu;
    const core::sys_s& sys = SysOf(rx);
    for (int item = 0; item < ModeMenuModes; ++item) {
        menu.visible[static_cast<std::size_t>(item)] = rxlogic::GetModeKeyState(item, rx) != 0;
        // Checked independently of visibility, so the current mode stays marked even if its item
        // is hidden; checked remains -1 when no item matches.
        if (rxlogic::ModeOfItem(item) == sys.Mode)
            menu.checked = item;
    }
    menu.autoChecked = sys.Auto != 0;
    return menu;
}

void PickModeItem(int rx, int item)
{
    using namespace panels;
    // Auto has number 8, just past the mode items 0 to 7, so it needs its own branch and carries
    // no parameter.
    if (item == ModeMenuAuto) {
        InjectPanelKey(rx == 0 ? KeyMainAutoModePick : KeySubAutoModePick, ButtonLeft);
    } else if (item >= 0 && item < ModeMenuModes) {
        // The key code tells only the receiver, so the item has to be stored before the key is
        // injected.
        KeyLayer.menuParameter = static_cast<uint8_t>(item);
        InjectPanelKey(rx == 0 ? KeyMainModePick : KeySubModePick, ButtonLeft);
    }
    core::SetRefreshFlag();
}

FilterMenuState FilterMenuOf(int rx)
{
    FilterMenuState menu;
    for (int item = 0; item < FilterMenuItems; ++item)
        menu.visible[static_cast<std::size_t>(item)] = rxlogic::GetModeFilter(item, rx);
    const int32_t filter = SysOf(rx).Filter;
    // A filter value outside 0 to 4 leaves checked at -1, so no item is marked.
    if (filter >= 0 && filter < FilterMenuItems)
        menu.checked = filter;
    return menu;
}

void PickFilterItem(int rx, int item)
{
    // An item outside the menu injects no key, but the display is still refreshed.
    if (item >= 0 && item < FilterMenuItems) {
        panels::KeyLayer.menuParameter = static_cast<uint8_t>(item);
        panels::InjectPanelKey(rx == 0 ? panels::KeyMainFilterPick : panels::KeySubFilterPick, panels::ButtonLeft);
    }
    core::SetRefreshFlag();
}

} // namespace rxpanel
