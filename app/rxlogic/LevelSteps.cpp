#include "app/rxlogic/LevelSteps.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WindowHooks.h"

#include <algorithm>

namespace core {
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
    if (!ControlBar.PcAudio || !Sys[RxMain].MuteR)
        return 1;
    return IsDualModel() && !Sys[RxSub].MuteR ? 1 : 0;
}

} // namespace

int32_t StepLevel(int32_t level, bool up, bool big)
{
    const int32_t step = big ? BigStep : SmallStep;
    SetRefreshFlag();
    SetSendFlag();
    return Clamp(level + (up ? step : -step));
}

int32_t& AfGainInUse(int rx)
{
    return ControlBar.PcAudio ? Sys[rx].AfGainP : Sys[rx].AfGainR;
}

void StepAfGain(int rx, bool up, bool big)
{
    int32_t& gain = AfGainInUse(rx);
    gain = StepLevel(gain, up, big);
    Windows().ApplyAfGain(rx);
}

void StepSquelch(int rx, bool up, bool big)
{
    Sys[rx].Sql = StepLevel(Sys[rx].Sql, up, big);
}

void StepIfShift(bool up, bool big)
{
    const int32_t s = big ? BigStep : SmallStep;
    const int32_t c = s - IfShiftCentre % s;
    const int32_t a = Common.IfShift + (up ? c + s : c - 1);
    Common.IfShift = Clamp(a - a % s - c);
    SetRefreshFlag();
    SetSendFlag();
}

void SetAgc(int rx, bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (Sys[rx].Agc == value)
        return;
    Sys[rx].Agc = value;
    SetSendFlag();
    SetRefreshFlag();
}

void UpdateSpeakerState()
{
    const int32_t value = SpeakerValue();
    if (value == Ram.SpeakerOn)
        return;
    Ram.SpeakerOn = value;
    SetSendFlag();
}

} // namespace core
