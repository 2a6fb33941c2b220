/*
 * Turns one step of a scan speed or delay knob into a key code for the key layer. Both entry
 * points go through StepKnob with a table entry that names the codes, the repeat kind and the
 * settings field. The setting is only read here, to find the end of the range; it is not changed.
 */
#include "app/tuner/ScanKnobs.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ScanSet.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"

namespace tuner {

namespace {

constexpr int32_t SourcePress = 0;
constexpr int32_t SourceRepeat = 1;
constexpr int32_t SourceShortcut = 3;
constexpr int32_t KnobMin = 0;
constexpr int32_t KnobMax = 100;

struct ScanKnob {
    uint16_t firstCode[2];             // down code of a press, MAIN and SUB
    panels::KnobKind kind[2];
    // A pointer to member, so that StepKnob can read either setting from the receiver's own
    // ScanSet entry.
    int32_t core::scanset_s::*value;
};

constexpr ScanKnob Speed = {{panels::KeyMainScanSpeedDown, panels::KeySubScanSpeedDown},
                            {panels::KnobMainScanSpeed, panels::KnobSubScanSpeed},
                            &core::scanset_s::Speed};
constexpr ScanKnob Delay = {{panels::KeyMainScanDelayDown, panels::KeySubScanDelayDown},
                            {panels::KnobMainScanDelay, panels::KnobSubScanDelay},
                            &core::scanset_s::Delay};

void StepKnob(const ScanKnob& knob, int rx, bool up, bool held, int32_t source)
{
    // The range test also admits source 2, which has no constant here and reaches KnobCode
    // unchanged.
    if (source < SourcePress || source > SourceShortcut)
        return;
    const int r = rx == 0 ? 0 : 1;
    // Only a repeat tick checks the limits: at 100 going up it stops the repeat, while at 100
    // going down it carries on.
    if (source == SourceRepeat) {
        const int32_t value = core::ScanSet[r].*knob.value;
        if ((up && value >= KnobMax) || (!up && value <= KnobMin)) {
            panels::StopKeyRepeat();
            return;
        }
    }
    if (source == SourcePress && held)
        panels::StartKnobRepeat(knob.kind[r], up);
    // A shortcut sends the repeat's code.
    const int32_t codeSource = source == SourceShortcut ? SourceRepeat : source;
    panels::InjectPanelKey(panels::KnobCode(knob.firstCode[r], up, codeSource), panels::ButtonLeft);
    core::SetRefreshFlag();
}

} // namespace

void StepScanSpeed(int rx, bool up, bool held, int32_t source)
{
    StepKnob(Speed, rx, up, held, source);
}

void StepScanDelay(int rx, bool up, bool held, int32_t source)
{
    StepKnob(Delay, rx, up, held, source);
}

} // namespace tuner
