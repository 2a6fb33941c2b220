#include "app/panels/KeyRepeat.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Installed.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeatTimer.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/PanelHooks.h"
#include "app/panels/PanelOperations.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/LevelSteps.h"

#include <iterator>

namespace panels {

KeyRepeatState KeyRepeat = {};

namespace {

class NoTimer final : public KeyRepeatTimer {
public:
    bool Start(uint32_t /*periodMs*/) override { return false; }
    void Stop() override {}
};

NoTimer noTimer;
core::Installed<KeyRepeatTimer> installedTimer;

KeyRepeatTimer& Timer()
{
    return installedTimer.Or(noTimer);
}

constexpr int32_t DialDown = 1;
constexpr int32_t DialUp = 2;
constexpr int32_t KnobUp = 1;
constexpr int32_t KnobDown = 2;

// The periods: the first tick of a dial, knob, step key and long press, and
// the dial's and knobs' later ones.
constexpr uint32_t DialFirstMs = 400;
constexpr uint32_t KnobFirstMs = 200;
constexpr uint32_t KeyRepeatMs = 200;
constexpr uint32_t LongPressTickMs = 50;
constexpr uint32_t DialFastAfter = 26;         // repeats before the dial speeds up
constexpr uint32_t CoarseStepHz = 1000;        // steps above this repeat slower

// The dial's period by its step and how long it is held.
struct DialPeriods {
    uint32_t early;
    uint32_t late;
};
constexpr DialPeriods CoarseDial = {50, 30};
constexpr DialPeriods FineDial = {30, 15};

// The dial's silent step codes by receiver, down and up.
constexpr uint16_t DialStepCodes[2][2] = {
    {KeyMainDialDownStep, KeyMainDialUpStep},
    {KeySubDialDownStep, KeySubDialUpStep},
};

// The step keys by repeat kind (1 to 12): the code pressed and the code its
// repeat runs.
struct RepeatKey {
    uint16_t pressed;
    uint16_t repeated;
};
constexpr RepeatKey RepeatKeys[] = {
    {KeyMainBankUp, KeyMainBankUpRepeat}, {KeyMainBankDown, KeyMainBankDownRepeat},
    {KeySubBankUp, KeySubBankUpRepeat},   {KeySubBankDown, KeySubBankDownRepeat},
    {KeyMainChUp, KeyMainChUpRepeat},     {KeyMainChDown, KeyMainChDownRepeat},
    {KeySubChUp, KeySubChUpRepeat},       {KeySubChDown, KeySubChDownRepeat},
    {KeyMainTsUp, KeyMainTsUpRepeat},     {KeyMainTsDown, KeyMainTsDownRepeat},
    {KeySubTsUp, KeySubTsUpRepeat},       {KeySubTsDown, KeySubTsDownRepeat},
};

// The long-press keys in the order a tick looks at them, and the hold
// action each runs.
struct LongPressKey {
    uint16_t pressed;
    uint16_t hold;
    int rx;
};
constexpr LongPressKey LongPressKeys[LongPressKeyCount] = {
    {KeyMainMcl, KeyMainMclHold, core::RxMain}, {KeySubMcl, KeySubMclHold, core::RxSub},
    {KeyMainMw, KeyMainMwHold, core::RxMain},   {KeySubMw, KeySubMwHold, core::RxSub},
};

// A knob's repeat: the silent codes it steps with, its period, whether the
// receiver must hear the new value at once, whether the compact panel has
// it, and where its value ends (none: the stepper of the value decides).
struct KnobRepeat {
    uint16_t downCode;
    uint16_t upCode;
    uint32_t periodMs;
    bool sends;
    bool onCompactPanel;
    bool (*atEnd)(bool up);
};

bool AtLevelEnd(int32_t level, bool up)
{
    return up ? level >= rxlogic::LevelMax : level <= 0;
}

template <int Rx>
bool AfGainAtEnd(bool up)
{
    return AtLevelEnd(rxlogic::AfGainInUse(Rx), up);
}

template <int Rx>
bool SquelchAtEnd(bool up)
{
    return AtLevelEnd(core::Sys[Rx].Sql, up);
}

bool IfShiftAtEnd(bool up)
{
    return AtLevelEnd(core::Common.IfShift, up);
}

bool NrLevelAtEnd(bool up)
{
    return up ? core::DspSet.NrLevel >= NrLevelMax : core::DspSet.NrLevel <= NrLevelMin;
}

constexpr uint32_t LevelKnobMs = 14;
constexpr uint32_t ScanKnobMs = 63;
constexpr uint32_t NrKnobMs = 92;

// By knob kind; kind 6 does not exist.
constexpr KnobRepeat KnobRepeats[] = {
    {},
    {KeyMainAfDownKnob, KeyMainAfUpKnob, LevelKnobMs, true, true, AfGainAtEnd<core::RxMain>},
    {KeySubAfDownKnob, KeySubAfUpKnob, LevelKnobMs, true, true, AfGainAtEnd<core::RxSub>},
    {KeyMainSqlDownKnob, KeyMainSqlUpKnob, LevelKnobMs, true, true, SquelchAtEnd<core::RxMain>},
    {KeySubSqlDownKnob, KeySubSqlUpKnob, LevelKnobMs, true, true, SquelchAtEnd<core::RxSub>},
    {KeyIfShiftLeftKnob, KeyIfShiftRightKnob, LevelKnobMs, true, false, IfShiftAtEnd},
    {},
    {KeyMainScanSpeedDownKnob, KeyMainScanSpeedUpKnob, ScanKnobMs, false, false, nullptr},
    {KeySubScanSpeedDownKnob, KeySubScanSpeedUpKnob, ScanKnobMs, false, false, nullptr},
    {KeyMainScanDelayDownKnob, KeyMainScanDelayUpKnob, ScanKnobMs, false, false, nullptr},
    {KeySubScanDelayDownKnob, KeySubScanDelayUpKnob, ScanKnobMs, false, false, nullptr},
    {KeyNrLevelDownKnob, KeyNrLevelUpKnob, NrKnobMs, true, true, NrLevelAtEnd},
};

// The knob of a kind, nullptr for a kind that is none.
const KnobRepeat* KnobOf(int32_t kind)
{
    if (kind <= 0 || kind >= static_cast<int32_t>(std::size(KnobRepeats)) || KnobRepeats[kind].downCode == 0)
        return nullptr;
    return &KnobRepeats[kind];
}

void Inject(uint16_t code)
{
    InjectPanelKey(code, ButtonLeft);
}

// The Hz of the receiver's tuning step; a step index outside the table
// counts as the user step.
uint32_t StepHzOf(int rx)
{
    const int32_t index = core::Sys[rx].Ts;
    const bool known = index >= 0 && index < rxlogic::TuningStepCount;
    return rxlogic::TuningStepTable[known ? index : rxlogic::UserStepIndex].hz;
}

bool IsDialHeld(int rx)
{
    return KeyRepeat.dialHeld[rx] == DialDown || KeyRepeat.dialHeld[rx] == DialUp;
}

void RepeatDial()
{
    const int rx = IsDialHeld(core::RxMain) ? core::RxMain : core::RxSub;
    if (!IsDialHeld(rx) || !Panels().IsCursorOverDial(rx)) {
        StopKeyRepeat();
        return;
    }
    const bool up = KeyRepeat.dialHeld[rx] == DialUp;
    Inject(DialStepCodes[rx][up ? 1 : 0]);
    Panels().TurnDial(rx, up);
    KeyRepeat.dialCount += 1;
    const DialPeriods& periods = StepHzOf(rx) > CoarseStepHz ? CoarseDial : FineDial;
    SetKeyRepeatInterval(KeyRepeat.dialCount < DialFastAfter ? periods.early : periods.late);
}

// The compact panel has only the AF-gain, squelch and NR-level knobs.
bool IsKnobOffThePanels(const KnobRepeat& knob)
{
    return rxlogic::ControlBar.PanelMode == rxlogic::PanelCompact && !knob.onCompactPanel;
}

void RepeatKnob()
{
    const int32_t kind = KeyRepeat.knobKind;
    const KnobRepeat* knob = KnobOf(kind);
    const bool up = KeyRepeat.knobDirection == KnobUp;
    if (!knob || IsKnobOffThePanels(*knob) || !Panels().IsCursorOverKnob(kind) ||
        (knob->atEnd && knob->atEnd(up))) {
        StopKeyRepeat();
        return;
    }
    Inject(up ? knob->upCode : knob->downCode);
    if (knob->sends)
        core::SetSendFlag();
    SetKeyRepeatInterval(knob->periodMs);
}

void RepeatHeldKey()
{
    const int32_t kind = KeyRepeat.keyKind;
    if (kind < 1 || kind > static_cast<int32_t>(std::size(RepeatKeys)) ||
        !Panels().IsCursorOverKeyImage(KeyLayer.heldKey)) {
        StopKeyRepeat();
        return;
    }
    core::Ram.RepeatRunning = 1;
    Inject(RepeatKeys[kind - 1].repeated);
}

void RepeatLongPress()
{
    uint16_t hold = KeyNone;
    for (int i = 0; i < LongPressKeyCount && hold == KeyNone; ++i) {
        if (KeyRepeat.longPress[i])
            hold = LongPressKeys[i].hold;
    }
    if (!Panels().IsCursorOverKeyImage(KeyLayer.heldKey)) {
        StopKeyRepeat();
        return;
    }
    KeyRepeat.longPressTime += LongPressTickMs;
    if (KeyRepeat.longPressTime < LongPressMs)
        return;
    if (KeyLayer.longPressArmed)
        Inject(hold);
    StopKeyRepeat();
    core::SetRefreshFlag();
}

bool IsLongPressTimed()
{
    for (uint8_t flag : KeyRepeat.longPress) {
        if (flag)
            return true;
    }
    return false;
}

// The repeat of the step key `repeatAs` starts: its first step comes after
// the repeat period.
void StartKeyRepeat(uint16_t repeatAs)
{
    for (int kind = 1; kind <= static_cast<int>(std::size(RepeatKeys)); ++kind) {
        if (RepeatKeys[kind - 1].pressed == repeatAs) {
            core::Ram.RepeatRunning = 0;
            KeyRepeat.keyKind = kind;
            SetKeyRepeatInterval(KeyRepeatMs);
        }
    }
}

} // namespace

void InstallKeyRepeatTimer(KeyRepeatTimer* timer)
{
    installedTimer.Install(timer);
}

void SetKeyRepeatInterval(uint32_t ms)
{
    if (ms == KeyRepeat.interval)
        return;
    Timer().Stop();
    if (ms != 0 && !Timer().Start(ms))
        ms = 0;
    KeyRepeat.interval = ms;
}

void StopKeyRepeat()
{
    const uint32_t interval = KeyRepeat.interval;
    KeyRepeat = {};
    KeyRepeat.interval = interval;
    core::Ram.RepeatRunning = 0;
    SetKeyRepeatInterval(0);
}

void ResetKeyRepeatTimer()
{
    KeyRepeat.interval = 0;
}

void OnKeyRepeatTick()
{
    if (IsDialHeld(core::RxMain) || IsDialHeld(core::RxSub))
        RepeatDial();
    else if (KeyRepeat.knobDirection != 0)
        RepeatKnob();
    else if (KeyRepeat.keyKind != 0)
        RepeatHeldKey();
    else if (IsLongPressTimed())
        RepeatLongPress();
    else
        StopKeyRepeat();
}

void StartDialRepeat(int rx, bool up)
{
    KeyRepeat.dialHeld[rx] = up ? DialUp : DialDown;
    KeyRepeat.dialCount = 0;
    SetKeyRepeatInterval(DialFirstMs);
}

void StartKnobRepeat(KnobKind kind, bool up)
{
    KeyRepeat.knobDirection = up ? KnobUp : KnobDown;
    KeyRepeat.knobKind = kind;
    SetKeyRepeatInterval(KnobFirstMs);
}

void PressTsKey(uint16_t code, uint8_t button)
{
    PanelKeyDown(code, button);
    if (button == ButtonLeft && KeyLayer.heldKey == code)
        StartKeyRepeat(code);
}

void PressRepeatKey(uint16_t code, uint8_t button, uint16_t repeatAs)
{
    PanelKeyDown(code, button);
    if (button == ButtonLeft)
        StartKeyRepeat(repeatAs);
}

void PressLongPressKey(uint16_t code, uint8_t button, uint16_t holdAs)
{
    PanelKeyDown(code, button);
    InjectPanelKey(code, button);
    if (button != ButtonLeft)
        return;
    for (int i = 0; i < LongPressKeyCount; ++i) {
        if (LongPressKeys[i].pressed == holdAs) {
            KeyRepeat.longPress[i] = 1;
            KeyRepeat.longPressTime = 0;
            SetKeyRepeatInterval(LongPressTickMs);
        }
    }
}

bool IsLongPressArmed(int rx)
{
    for (int i = 0; i < LongPressKeyCount; ++i) {
        if (KeyRepeat.longPress[i] && LongPressKeys[i].rx == rx)
            return true;
    }
    return false;
}

void ReleaseRepeatKey(uint16_t code, uint8_t button)
{
    PanelKeyUp(code, button);
    if (KeyLayer.heldKey == KeyNone)
        StopKeyRepeat();
}

void ReleaseLongPressKey(uint8_t button)
{
    PanelKeyUp(KeyCancel, button);
    StopKeyRepeat();
}

void CancelKeyRepeat()
{
    PanelKeyUp(KeyCancel, KeyLayer.heldButton);
    StopKeyRepeat();
}

} // namespace panels
