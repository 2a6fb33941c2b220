/*
 * Turns each knob step into an injected key press. The four public functions only pick a table
 * row, by receiver where the knob exists twice, and Step does the work: it injects the code, arms
 * the repeat if needed and sets the refresh flag.
 */
#include "app/mode/ModeKnobs.h"

#include "app/core/ChangeFlags.h"
#include "app/core/StateSizes.h"
#include "app/mode/ModeAudio.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"

namespace mode {
namespace {

// A knob: its first key code (down, click; then down repeat, down wheel and
// the three up codes) and its repeat kind.
struct KnobKeys {
    uint16_t firstCode;
    panels::KnobKind kind;
};

constexpr KnobKeys AfKnobs[] = {
    {panels::KeyMainAfDown, panels::KnobMainAfGain},
    {panels::KeySubAfDown, panels::KnobSubAfGain},
};
constexpr KnobKeys SqlKnobs[] = {
    {panels::KeyMainSqlDown, panels::KnobMainSql},
    {panels::KeySubSqlDown, panels::KnobSubSql},
};
constexpr KnobKeys IfShiftKnob{panels::KeyIfShiftLeft, panels::KnobIfShift};
constexpr KnobKeys NrKnob{panels::KeyNrLevelDown, panels::KnobNrLevel};

void Step(const KnobKeys& knob, bool up, KnobSource source, bool held)
{
    // The source goes into the code calculation as a number, so renumbering KnobSource changes
    // which key is sent.
    panels::InjectPanelKey(panels::KnobCode(knob.firstCode, up, static_cast<int>(source)), panels::ButtonLeft);
    // A wheel step never arms the repeat, even with held set.
    if (source == KnobSource::Click && held)
        panels::StartKnobRepeat(knob.kind, up);
    core::SetRefreshFlag();
}

int Receiver(int rx)
{
    // Anything but SUB counts as MAIN, which keeps the result a valid index into the two-row
    // tables.
    return rx == core::RxSub ? core::RxSub : core::RxMain;
}

} // namespace

void StepAfGain(int rx, bool up, KnobSource source, bool held)
{
    Step(AfKnobs[Receiver(rx)], up, source, held);
}

void StepSql(int rx, bool up, KnobSource source, bool held)
{
    Step(SqlKnobs[Receiver(rx)], up, source, held);
}

void StepIfShift(bool up, KnobSource source, bool held)
{
    Step(IfShiftKnob, up, source, held);
}

void StepNrLevel(bool up, KnobSource source, bool held)
{
    Step(NrKnob, up, source, held);
}

} // namespace mode
