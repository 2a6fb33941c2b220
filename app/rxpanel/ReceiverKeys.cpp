/*
 * Routes the receiver panel's key and knob input to the handlers that the component panels use.
 * Keys go through ReceiverKeyDown and ReceiverKeyUp, which treat the shared CH, BANK, MCL and MW
 * keys apart and pass the rest to the tuner's key functions. Knob clicks and wheel steps meet in
 * StepReceiverKnob and differ in source and held flag. A wheel step is complete only once
 * FinishReceiverWheel has run.
 */
#include "app/rxpanel/ReceiverKeys.h"

#include "app/core/ChangeFlags.h"
#include "app/core/StateSizes.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/ModeKnobs.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/tuner/ScanKnobs.h"
#include "app/tuner/TunerKeys.h"

namespace rxpanel {

namespace {

// Relies on the CH and BANK codes following one another without a gap.
bool IsSharedStepKey(uint16_t code)
{
    return code >= panels::KeyMainChDown && code <= panels::KeyMainBankUp;
}

bool IsSharedLongPressKey(uint16_t code)
{
    return code == panels::KeyMainMcl || code == panels::KeyMainMw;
}

// MAIN's key, or its SUB twin while SUB is the operated receiver.
uint16_t OperatedTwin(uint16_t code)
{
    // One fixed distance, taken from the DUP pair, serves all six shared keys, so MAIN's and SUB's
    // codes must keep the same order and spacing.
    return rxlogic::OperatedReceiver() == core::RxMain
               ? code
               : static_cast<uint16_t>(code + panels::KeySubDup - panels::KeyMainDup);
}

// Actions that are not knobs do nothing. IF shift takes no receiver, and the scan knobs want held
// before the source, which they take as a plain integer.
void StepReceiverKnob(ReceiverAction knob, int rx, bool up, mode::KnobSource source, bool held)
{
    switch (knob) {
    case ReceiverAction::AfGainKnob:
        mode::StepAfGain(rx, up, source, held);
        break;
    case ReceiverAction::SqlKnob:
        mode::StepSql(rx, up, source, held);
        break;
    case ReceiverAction::IfShiftKnob:
        mode::StepIfShift(up, source, held);
        break;
    case ReceiverAction::SpeedKnob:
        tuner::StepScanSpeed(rx, up, held, static_cast<int32_t>(source));
        break;
    case ReceiverAction::DelayKnob:
        tuner::StepScanDelay(rx, up, held, static_cast<int32_t>(source));
        break;
    default:
        break;
    }
}

} // namespace

void ReceiverKeyDown(uint16_t code, uint8_t button)
{
    if (IsSharedStepKey(code))
        panels::PressRepeatKey(code, button, OperatedTwin(code));
    else if (IsSharedLongPressKey(code))
        panels::PressLongPressKey(code, button, OperatedTwin(code));
    else
        tuner::TunerKeyDown(code, button);
}

void ReceiverKeyUp(uint16_t code, uint8_t button)
{
    // The one MCL key's long press ends only with the left button's release.
    if (code == panels::KeyMainMcl && button != panels::ButtonLeft)
        panels::PanelKeyUp(panels::KeyCancel, button);
    else
        tuner::TunerKeyUp(code, button);
}

void PressReceiverKnob(ReceiverAction knob, int rx, bool up)
{
    StepReceiverKnob(knob, rx, up, mode::KnobSource::Click, true);
    if (knob == ReceiverAction::SqlKnob)
        core::SetRefreshFlag();
}

void WheelReceiverKnob(ReceiverAction knob, int rx, bool up)
{
    StepReceiverKnob(knob, rx, up, mode::KnobSource::Wheel, false);
}

void FinishReceiverWheel()
{
    // Applies the gain once after the steps, then marks the settings for sending.
    mode::ApplyAfGain();
    core::SetSendFlag();
}

} // namespace rxpanel
