#include "app/mode/ModeKnobs.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/mode/ModeAudio.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"

namespace mode {
namespace {

// A knob: its first key code (down, click; then down repeat, down wheel and
// the three up codes), its repeat kind and the range of its value.
struct Knob {
    uint16_t firstCode;
    panels::KnobKind kind;
    int32_t (*value)();
    int32_t min;
    int32_t max;
};

constexpr uint16_t UpOffset = 3;
constexpr int32_t LevelMax = 255;
constexpr int32_t NrLevelMin = 1;
constexpr int32_t NrLevelMax = 15;

template <int Rx>
int32_t AfLevel()
{
    return AfKnobLevel(Rx);
}

template <int Rx>
int32_t SqlLevel()
{
    return core::Sys[Rx].Sql;
}

int32_t IfShiftLevel()
{
    return core::Common.IfShift;
}

int32_t NrLevel()
{
    return core::DspSet.NrLevel;
}

constexpr Knob AfKnobs[] = {
    {panels::KeyMainAfDown, panels::KnobMainAfGain, AfLevel<core::RxMain>, 0, LevelMax},
    {panels::KeySubAfDown, panels::KnobSubAfGain, AfLevel<core::RxSub>, 0, LevelMax},
};
constexpr Knob SqlKnobs[] = {
    {panels::KeyMainSqlDown, panels::KnobMainSql, SqlLevel<core::RxMain>, 0, LevelMax},
    {panels::KeySubSqlDown, panels::KnobSubSql, SqlLevel<core::RxSub>, 0, LevelMax},
};
constexpr Knob IfShiftKnob{panels::KeyIfShiftLeft, panels::KnobIfShift, IfShiftLevel, 0, LevelMax};
constexpr Knob NrKnob{panels::KeyNrLevelDown, panels::KnobNrLevel, NrLevel, NrLevelMin, NrLevelMax};

void Step(const Knob& knob, bool up, KnobSource source, bool held)
{
    if (source == KnobSource::Repeat && (up ? knob.value() >= knob.max : knob.value() <= knob.min)) {
        panels::StopKeyRepeat();
        return;
    }
    const uint16_t sourceOffset = source == KnobSource::RepeatUnchecked ? 1 : static_cast<uint16_t>(source);
    panels::InjectPanelKey(static_cast<uint16_t>(knob.firstCode + (up ? UpOffset : 0) + sourceOffset),
                           panels::ButtonLeft);
    if (source == KnobSource::Click && held)
        panels::StartKnobRepeat(knob.kind, up);
    core::SetRefreshFlag();
}

int Receiver(int rx)
{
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
