/*
 * Steps the levels held in core::Sys and core::Common and raises the send and refresh flags.
 * StepLevel does the arithmetic for AF gain and squelch, while the IF shift has its own grid
 * calculation. UpdateSpeakerState derives the speaker value and raises the send flag only when it
 * changed.
 */
#include "app/rxlogic/LevelSteps.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WindowHooks.h"

#include <algorithm>

namespace rxlogic {
namespace {

constexpr int32_t SmallStep = 3;
constexpr int32_t BigStep = 9;

int32_t Clamp(int32_t level)
{
    return std::clamp(level, 0, LevelMax);
}

int32_t SpeakerValue()
{
    if (!ControlBar.LinkPowered)
        return 0;
    if (!ControlBar.PcAudio || !core::Sys[core::RxMain].MuteR)
        return 1;
    return core::IsDualModel() && !core::Sys[core::RxSub].MuteR ? 1 : 0;
}

} // namespace

int32_t StepLevel(int32_t level, bool up, bool big)
{
    const int32_t step = big ? BigStep : SmallStep;
    core::SetRefreshFlag();
    core::SetSendFlag();
    return Clamp(level + (up ? step : -step));
}

int32_t& AfGainInUse(int rx)
{
    return ControlBar.PcAudio ? core::Sys[rx].AfGainP : core::Sys[rx].AfGainR;
}

void StepAfGain(int rx, bool up, bool big)
{
    int32_t& gain = AfGainInUse(rx);
    gain = StepLevel(gain, up, big);
    Windows().ApplyAfGain(rx);
}

void StepSquelch(int rx, bool up, bool big)
{
    core::Sys[rx].Sql = StepLevel(core::Sys[rx].Sql, up, big);
}

void StepIfShift(bool up, bool big)
{
    const int32_t s = big ? BigStep : SmallStep;
    // Adding c moves the grid through 128 onto multiples of s: c is 1 for step 3 and 7 for step 9.
    // From 129 with step 3, up gives 133, rounded down to 132, and less 1 is 131; down gives 129,
    // and less 1 is 128.
    const int32_t c = s - IfShiftCentre % s;
    const int32_t a = core::Common.IfShift + (up ? c + s : c - 1);
    core::Common.IfShift = Clamp(a - a % s - c);
    core::SetRefreshFlag();
    core::SetSendFlag();
}

void SetAgc(int rx, bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (core::Sys[rx].Agc == value)
        return;
    core::Sys[rx].Agc = value;
    core::SetSendFlag();
    core::SetRefreshFlag();
}

void UpdateSpeakerState()
{
    const int32_t value = SpeakerValue();
    if (value == core::Ram.SpeakerOn)
        return;
    core::Ram.SpeakerOn = value;
    core::SetSendFlag();
}

} // namespace rxlogic
