/*
 * Turns mouse presses on the tuner's keys, receiver picks and step-menu picks into calls on the
 * panels key layer. KindOf sorts a key code into one of four kinds, and TunerKeyDown and
 * TunerKeyUp both switch on it, so a release takes the path that matches its press as long as both
 * get the same code. The picks inject a key code of their own instead, chosen by receiver: rx 0 is
 * MAIN and any other value SUB.
 */
#include "app/tuner/TunerKeys.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/MemoryChannelOps.h"

namespace tuner {

namespace {

enum class KeyKind { Plain, TsStep, ChannelStep, LongPress };

KeyKind KindOf(uint16_t code)
{
    using namespace panels;
    switch (code) {
    case KeyMainTsDown:
    case KeyMainTsUp:
    case KeySubTsDown:
    case KeySubTsUp:
        return KeyKind::TsStep;
    case KeyMainChDown:
    case KeyMainChUp:
    case KeyMainBankDown:
    case KeyMainBankUp:
    case KeySubChDown:
    case KeySubChUp:
    case KeySubBankDown:
    case KeySubBankUp:
        return KeyKind::ChannelStep;
    case KeyMainMcl:
    case KeyMainMw:
    case KeySubMcl:
    case KeySubMw:
        return KeyKind::LongPress;
    default:
        return KeyKind::Plain;
    }
}

} // namespace

void TunerKeyDown(uint16_t code, uint8_t button)
{
    switch (KindOf(code)) {
    case KeyKind::TsStep:
        panels::PressTsKey(code, button);
        break;
    case KeyKind::ChannelStep:
        panels::PressRepeatKey(code, button);
        break;
    case KeyKind::LongPress:
        panels::PressLongPressKey(code, button);
        break;
    case KeyKind::Plain:
        panels::PanelKeyDown(code, button);
        break;
    }
}

void TunerKeyUp(uint16_t code, uint8_t button)
{
    switch (KindOf(code)) {
    case KeyKind::TsStep:
        panels::ReleaseRepeatKey(code, button);
        break;
    case KeyKind::ChannelStep:
        // The repeat is stopped here explicitly, whichever button came up; for the TS keys
        // ReleaseRepeatKey decides.
        panels::PanelKeyUp(code, button);
        panels::StopKeyRepeat();
        break;
    case KeyKind::LongPress:
        panels::ReleaseLongPressKey(button);
        break;
    case KeyKind::Plain:
        panels::PanelKeyUp(code, button);
        break;
    }
}

void SelectReceiverBank(int rx)
{
    rxlogic::ShowBankInEditor(rx == 0 ? 0 : 1);
    core::SetRefreshFlag();
}

void PickTuningStep(int rx, uint8_t item)
{
    using namespace panels;
    const bool user = item == UserStepSettingItem;
    // Item 3 on rx 1 gives KeySubTsPick, and item 255 on the same receiver KeySubUserTsPick.
    const uint16_t code = rx == 0 ? (user ? KeyMainUserTsPick : KeyMainTsPick) : (user ? KeySubUserTsPick : KeySubTsPick);
    // Set before the key is injected, because the key code alone doesn't say which step was
    // picked.
    KeyLayer.menuParameter = item;
    InjectPanelKey(code, ButtonLeft);
}

bool SelectReceiverAt(int rx, uint8_t button)
{
    if (core::Common.Dual != 1)
        return false;
    panels::InjectPanelKey(rx == 0 ? panels::KeyLcdMain : panels::KeyLcdSub, button);
    return true;
}

} // namespace tuner
